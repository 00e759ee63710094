#include "kivowin/ui/StateFinderDialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QVBoxLayout>

#include "kivowin/engine/Util.h"
#include "kivowin/ui/ListFind.h"
#include "platform/qt/QtText.h"

namespace {

// The states whose text holds every word of the query; all of them while it is empty.
class WordFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetQuery(const QString& query) {
        words_ = listfind::QueryWords(query);
        invalidateFilter();
    }
    void SetTexts(const QStringList& texts) {
        folded_.clear();
        for (const QString& text : texts) folded_ << listfind::Folded(text);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        return words_.isEmpty() || listfind::Matches(folded_.value(row), words_);
    }

private:
    QStringList words_;
    QStringList folded_;
};

}  // namespace

StateFinderDialog::StateFinderDialog(QWidget* parent)
    : QDialog(parent),
      field_(new QLineEdit(this)),
      list_(new QListView(this)),
      states_(new QStringListModel(this)),
      shown_(new WordFilter(this)) {
    setWindowTitle(tr("Find State"));
    resize(480, 360);
    QStringList texts;
    if (Util::KeyOpen()) {
        for (int s = 0; s < Util::StateCount(); ++s)
            texts << platform::ToQString(Util::ReadStateText(s));
    }
    states_->setStringList(texts);
    static_cast<WordFilter*>(shown_)->SetTexts(texts);
    shown_->setSourceModel(states_);
    list_->setModel(shown_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    field_->setObjectName("FindStateField");
    field_->setPlaceholderText(tr("Words of the state"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(field_);
    column->addWidget(list_);
    column->addWidget(buttons);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        static_cast<WordFilter*>(shown_)->SetQuery(text);
        if (shown_->rowCount() > 0) list_->setCurrentIndex(shown_->index(0, 0));
    });
    connect(list_, &QListView::doubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int StateFinderDialog::Chosen() const {
    QModelIndex current = list_->currentIndex();
    if (!current.isValid() && shown_->rowCount() > 0) current = shown_->index(0, 0);
    return current.isValid() ? shown_->mapToSource(current).row() : -1;
}

int StateFinderDialog::ShownCount() const {
    return shown_->rowCount();
}
