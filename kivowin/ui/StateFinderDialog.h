#pragma once

#include <QDialog>

class QLineEdit;
class QListView;
class QSortFilterProxyModel;
class QStringListModel;

// Finds a state among all the states of the open key: the list shows those whose text holds
// every typed word (case and accents aside); the chosen one is the result.
class StateFinderDialog : public QDialog {
    Q_OBJECT
public:
    explicit StateFinderDialog(QWidget* parent = nullptr);

    // The state chosen (highlighted, or the first shown), or -1.
    int Chosen() const;
    int ShownCount() const;

    QLineEdit* Field() const { return field_; }
    QListView* List() const { return list_; }

private:
    QLineEdit* field_;
    QListView* list_;
    QStringListModel* states_;
    QSortFilterProxyModel* shown_;
};
