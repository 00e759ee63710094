#pragma once

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class TKeyTree;

// The controls and fields of one tree page (taxa or character states); the two pages' handlers
// are twins that work on one of these.
struct TreePageParts {
    bool taxa = true;
    QToolButton* editButton = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* meaning = nullptr;  // what the programs will read in a taxon's text (taxa page)
    TKeyTree* tree = nullptr;
    QLineEdit* dataPageEdit = nullptr;
    bool* editMode = nullptr;
    bool* dataPageEditMode = nullptr;
    QTreeWidgetItem** node = nullptr;
    std::string overLengthMessage;
    std::string lastItemMessage;
    std::string rootText;
};
