#include "kivoedit/ui/FNewKeyDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace {
constexpr int kMaxDigits = 3;
}

TfrmNewKeyDialog::TfrmNewKeyDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmNewKeyDialog");
    setWindowTitle(tr("New Key"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedSize(185, 157);

    Label1 = new QLabel(tr("Initial number of taxa:"), this);
    Label1->move(24, 8);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(24, 24, 129, 21);
    Label2 = new QLabel(tr("Initial number of characters:"), this);
    Label2->move(24, 64);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(24, 80, 129, 21);
    butOK = new QPushButton(tr("OK"), this);
    butOK->setGeometry(16, 120, 65, 20);
    butCancel = new QPushButton(tr("Cancel"), this);
    butCancel->setGeometry(104, 120, 65, 20);
    // A longer translation of a label widens the dialog to hold it; English keeps its size.
    const int labels = std::max(Label1->sizeHint().width(), Label2->sizeHint().width());
    if (24 + labels + 8 > width()) setFixedSize(24 + labels + 8, height());

    // Pasted text bypasses the key filter; the validator keeps it to digits as well.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), this);
    for (QLineEdit* box : {Edit1, Edit2}) {
        box->setValidator(digits);
        box->installEventFilter(this);
    }
    for (QPushButton* button : {butOK, butCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, butOK);
    setTabOrder(butOK, butCancel);

    connect(butOK, &QPushButton::clicked, this, [this] {
        butOKClick();
        done(Accepted);
    });
    connect(butCancel, &QPushButton::clicked, this, [this] { done(Rejected); });
}

bool TfrmNewKeyDialog::EditKeyPress(const QString& text, QChar typed) {
    if (typed == QChar('\b')) return true;
    if (!typed.isDigit() || typed.unicode() > '9') return false;
    if (text.size() >= kMaxDigits) return false;
    return !(typed == QChar('0') && text.isEmpty());
}

bool TfrmNewKeyDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == Edit1 || watched == Edit2)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.size() == 1 && typed[0].isPrint() &&
            !EditKeyPress(static_cast<QLineEdit*>(watched)->text(), typed[0])) {
            return true;  // discarded
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmNewKeyDialog::showEvent(QShowEvent* event) {
    Edit1->clear();
    Edit2->clear();
    NumTaxa = 0;
    NumChars = 0;
    QDialog::showEvent(event);
    Edit1->setFocus();
}

void TfrmNewKeyDialog::keyPressEvent(QKeyEvent* event) {
    // Neither button answers Return or Esc.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmNewKeyDialog::butOKClick() {
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty()) {
        platform::ShowMessage(
            platform::MessageKind::Information,
            platform::MessageText(tr("Enter number of taxa and characters or press \"Cancel\".")));
        return;
    }
    NumTaxa = Edit1->text().toInt();
    NumChars = Edit2->text().toInt();
}

void TfrmNewKeyDialog::done(int result) {
    // Only Cancel (the button or the close box) leaves without two numbers.
    if (result != Rejected && (NumTaxa == 0 || NumChars == 0)) return;
    QDialog::done(result);
}
