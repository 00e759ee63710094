#include "kivoedit/ui/TitlePage.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "kivoedit/ui/PageEditing.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/qt/QtText.h"

TitlePage::TitlePage(kivoedit::KeyDocument* document, QWidget* parent)
    : EditorPage(parent), document_(document) {
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
    connect(Memo, &QPlainTextEdit::textChanged, this, [this] { MemoChange(); });
    // The memo would undo its own typing; the key's history holds it.
    Memo->setUndoRedoEnabled(false);
    Memo->installEventFilter(this);
    document_->AddObserver(this);
}

bool TitlePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo && kivoedit::LeaveShortcutToEditMenu(event, false)) return true;
    return QWidget::eventFilter(watched, event);
}

TitlePage::~TitlePage() {
    document_->RemoveObserver(this);
}

void TitlePage::MemoChange() {
    const QString text = Memo->toPlainText();
    const std::optional<std::string> bytes = platform::FromQString(text);
    if (!bytes) {
        kivoedit::RefuseText(text);
        const int position = Memo->textCursor().position();
        QSignalBlocker quiet(Memo);
        Memo->setPlainText(lastText_);
        QTextCursor cursor = Memo->textCursor();
        cursor.setPosition(std::min(position, static_cast<int>(lastText_.size())));
        Memo->setTextCursor(cursor);
        return;
    }
    lastText_ = text;
    document_->SetTitleText(*bytes);
}

void TitlePage::TitleChanged() {
    const std::string& title = document_->TitleText();
    if (platform::FromQString(Memo->toPlainText()).value_or(std::string()) == title) return;
    const QString text = platform::ToQString(title);
    lastText_ = text;
    QSignalBlocker quiet(Memo);
    Memo->setPlainText(text);
}

void TitlePage::CopyToClipboard(bool withNames) {
    if (!withNames) Memo->copy();
}

void TitlePage::PasteFromClipboard(const QString&) {
    Memo->paste();
}
