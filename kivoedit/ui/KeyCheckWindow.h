#pragma once

#include <QDialog>
#include <vector>

#include "kivoedit/model/KeyCheck.h"

class QLabel;
class QTreeView;
class KeyProblemModel;

// The key check's list: what an author should fix before publishing, one row a problem. A
// double-click (or Enter) on a row asks the main window to go to its taxon, state or cell;
// "Check again" asks for a fresh list after the author has mended some.
class KeyCheckWindow : public QDialog {
    Q_OBJECT

public:
    explicit KeyCheckWindow(QWidget* parent = nullptr);

    void showProblems(std::vector<kivoedit::KeyProblem> problems);
    const std::vector<kivoedit::KeyProblem>& problems() const;
    QTreeView* list() const { return list_; }

    // Goes to the problem of that row, as a double-click does.
    void activateRow(int row);

signals:
    void problemActivated(const kivoedit::KeyProblem& problem);
    void checkAgainRequested();

private:
    KeyProblemModel* model_;
    QTreeView* list_;
    QLabel* summary_;
};
