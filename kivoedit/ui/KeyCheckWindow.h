#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "kivoedit/model/KeyCheck.h"

class QLabel;
class QTreeView;
class KeyProblemModel;

// The key check's list: what an author should fix before publishing, one row a problem. The
// window runs the check it is given, when asked and on "Check again" after the author has
// mended some. A double-click (or Enter) on a row asks the main window to go to its taxon,
// state or cell.
class KeyCheckWindow : public QDialog {
    Q_OBJECT

public:
    using Check = std::function<std::vector<kivoedit::KeyProblem>()>;
    explicit KeyCheckWindow(Check check = {}, QWidget* parent = nullptr);

    // Runs the check and lists what it found.
    void checkAgain();

    void showProblems(std::vector<kivoedit::KeyProblem> problems);
    const std::vector<kivoedit::KeyProblem>& problems() const;
    QTreeView* list() const { return list_; }

    // Goes to the problem of that row, as a double-click does.
    void activateRow(int row);

signals:
    void problemActivated(const kivoedit::KeyProblem& problem);

private:
    Check check_;
    KeyProblemModel* model_;
    QTreeView* list_;
    QLabel* summary_;
};
