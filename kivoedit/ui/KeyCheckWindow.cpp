#include "kivoedit/ui/KeyCheckWindow.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "kivoedit/ui/TextCodec.h"
#include "platform/qt/QtText.h"

// The problems as a two-column table: their kind and their message.
class KeyProblemModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setProblems(std::vector<kivoedit::KeyProblem> problems) {
        beginResetModel();
        problems_ = std::move(problems);
        endResetModel();
    }
    const std::vector<kivoedit::KeyProblem>& problems() const { return problems_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(problems_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
        const kivoedit::KeyProblem& problem = problems_[static_cast<std::size_t>(index.row())];
        if (index.column() == 0 && role == Qt::DisplayRole)
            return platform::ToQString(kivoedit::ShownKind(problem.kind));
        return platform::ToQString(problem.message);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return section == 0 ? QCoreApplication::translate("KeyProblemModel", "Kind")
                            : QCoreApplication::translate("KeyProblemModel", "Problem");
    }

private:
    std::vector<kivoedit::KeyProblem> problems_;
};

KeyCheckWindow::KeyCheckWindow(Check check, QWidget* parent)
    : QDialog(parent),
      check_(std::move(check)),
      model_(new KeyProblemModel(this)),
      list_(new QTreeView(this)),
      summary_(new QLabel(this)) {
    setWindowTitle(tr("Check key"));
    list_->setModel(model_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);  // long lists scroll without measuring every row
    list_->setAllColumnsShowFocus(true);
    list_->header()->setStretchLastSection(true);
    connect(list_, &QTreeView::activated, this,
            [this](const QModelIndex& index) { activateRow(index.row()); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* again = buttons->addButton(tr("Check &again"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(again, &QPushButton::clicked, this, &KeyCheckWindow::checkAgain);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(760, 420);
}

void KeyCheckWindow::showProblems(std::vector<kivoedit::KeyProblem> problems) {
    const std::size_t count = problems.size();
    model_->setProblems(std::move(problems));
    summary_->setText(
        count == 0 ? tr("No problems found.")
                   : (count == 1 ? tr("1 problem found.") : tr("%1 problems found.").arg(count)) +
                         tr(" Double-click a row to go to its place."));
    list_->resizeColumnToContents(0);
    if (count > 0) list_->setCurrentIndex(model_->index(0, 0));
}

void KeyCheckWindow::checkAgain() {
    if (check_) showProblems(check_());
}

const std::vector<kivoedit::KeyProblem>& KeyCheckWindow::problems() const {
    return model_->problems();
}

void KeyCheckWindow::activateRow(int row) {
    if (row < 0 || row >= static_cast<int>(problems().size())) return;
    emit problemActivated(problems()[static_cast<std::size_t>(row)]);
}
