#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <string>
#include <vector>

#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "kivoedit/ui/TitlePage.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestKeys.h"

class QTreeWidgetItem;
class KeyTree;

// The editor's forms with scripted dialogs and a temporary folder.
class EditorFixture : public ::testing::Test {
protected:
    EditorFixture();
    ~EditorFixture() override;

    // Runs File/New and answers the new-key dialog with these numbers.
    void NewKey(int taxa, int states);
    // Runs File/Open with `path` chosen in the file dialog (after any queued answers).
    void OpenKey(const std::string& path);
    // Writes a tiny key into the temporary folder and opens it.
    std::string OpenTinyKey(const testkeys::TinyKey& key, const std::string& name = "oak");

    // The children of a tree's root.
    std::vector<QTreeWidgetItem*> Items(KeyTree* tree) const;
    std::vector<QString> ItemTexts(KeyTree* tree) const;
    std::vector<int> ItemData(KeyTree* tree) const;
    // A grid column or row (grid coordinates) as a string of first bytes, "_" for an empty cell.
    std::string GridColumn(int col) const;
    std::string GridRowText(int row) const;
    void ShowPage(QWidget* page);

    TfrmKivoEditMain& window() { return *window_; }

    platform::ScriptedDialogs dialogs;
    testkeys::TempDir dir;

private:
    TfrmKivoEditMain* window_;
};
