#include "kivowin/ui/TaxonChoiceDialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "kivowin/engine/Util.h"
#include "kivowin/ui/Indic.h"
#include "kivowin/ui/ListFind.h"
#include "platform/qt/QtText.h"

QStringList TaxonChoiceDialog::TaxonNames() {
    QStringList names;
    if (!Util::KeyOpen()) return names;
    for (int t = 0; t < Util::TaxonCount(); ++t) {
        names << platform::ToQString(ItemName(*MakeIndicator(ikTaxon, t)));
    }
    return names;
}

TaxonChoiceDialog::TaxonChoiceDialog(const QString& title, const QStringList& labels,
                                     const std::vector<int>& proposed, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* form = new QFormLayout(this);
    const QStringList names = TaxonNames();
    for (int i = 0; i < labels.size(); ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName(QString("TaxonList%1").arg(i));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setMaxVisibleItems(20);
        list->setMinimumContentsLength(40);
        list->addItems(names);
        list->completer()->setFilterMode(Qt::MatchContains);
        list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        list->completer()->setCompletionMode(QCompleter::PopupCompletion);
        const int first = i < static_cast<int>(proposed.size())
                              ? proposed[static_cast<std::size_t>(i)]
                              : std::min(i, int(names.size()) - 1);
        list->setCurrentIndex(first);
        form->addRow(labels[i], list);
        lists_.push_back(list);
        // A name picked from the completions answers its list at once: the next list gets the
        // focus, and the last one's pick is the answer (Enter does not have to come again).
        connect(list->completer(), QOverload<const QString&>::of(&QCompleter::activated), this,
                [this, i] {
                    QMetaObject::invokeMethod(
                        this, [this, i] { Picked(i); }, Qt::QueuedConnection);
                });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

int TaxonChoiceDialog::Chosen(int i) const {
    const QComboBox* list = List(i);
    const QString text = list->currentText();
    if (list->currentIndex() >= 0 && list->itemText(list->currentIndex()) == text)
        return list->currentIndex();
    const int exact = list->findText(text, Qt::MatchFixedString);
    if (exact >= 0) return exact;
    const QStringList words = listfind::QueryWords(text);
    for (int row = 0; row < list->count(); ++row) {
        if (listfind::Matches(listfind::Folded(list->itemText(row)), words)) return row;
    }
    return -1;
}

void TaxonChoiceDialog::Picked(int i) {
    if (i + 1 < static_cast<int>(lists_.size())) {
        List(i + 1)->setFocus();
        List(i + 1)->lineEdit()->selectAll();
    } else if (isVisible()) {
        done(QDialog::Accepted);
    }
}

void TaxonChoiceDialog::done(int result) {
    if (result == QDialog::Accepted) {
        for (int i = 0; i < static_cast<int>(lists_.size()); ++i) {
            if (Chosen(i) >= 0) continue;
            List(i)->setFocus();
            List(i)->lineEdit()->selectAll();
            return;
        }
    }
    QDialog::done(result);
}
