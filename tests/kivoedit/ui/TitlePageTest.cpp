#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/TitlePage.h"
#include "platform/ScriptedDialogs.h"

namespace {

// The page on a document of its own, without the main window.
TEST(TitlePage, TheMemoAndTheDocumentFollowEachOther) {
    platform::ScriptedDialogs dialogs;
    kivoedit::KeyDocument document;
    TitlePage page(&document);
    document.Reset("Oaks\n", {"A"}, {"x"}, kivoedit::DataGridCells(), false);
    EXPECT_EQ(page.Memo->toPlainText(), "Oaks\n");

    page.Memo->setPlainText(QString::fromUtf8("Oaks of Europe \u00e9\n"));
    EXPECT_EQ(document.TitleText(), "Oaks of Europe \xE9\n");
    EXPECT_EQ(document.UndoName(), "Edit Title");

    // A character no key file can hold: refused, the memo and the document as they were.
    page.Memo->setPlainText(QString::fromUtf8("Oaks \u4e2d\n"));
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(page.Memo->toPlainText(), QString::fromUtf8("Oaks of Europe \u00e9\n"));
    EXPECT_EQ(document.TitleText(), "Oaks of Europe \xE9\n");

    document.Undo();
    EXPECT_EQ(page.Memo->toPlainText(), "Oaks\n");
    EXPECT_FALSE(document.Modified());
    document.Clear();
    EXPECT_TRUE(page.Memo->toPlainText().isEmpty());
}

}  // namespace
