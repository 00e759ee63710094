#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeyCommands.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/SaveFileSystem.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::CellRect;
using kivoedit::KeyDocument;
using kivoedit::KeySide;
using testkeys::ReadFile;
using testkeys::TempDir;

// The whole content of a document in one line: title, taxa, states (each with its number when
// that is not its place), then the cells taxon by taxon.
std::string Dump(const KeyDocument& document) {
    std::string out = "title[" + document.TitleText() + "]";
    for (KeySide side : {KeySide::Taxa, KeySide::States}) {
        out += side == KeySide::Taxa ? " taxa[" : " states[";
        for (int i = 0; i < document.Count(side); ++i) {
            const kivoedit::KeyItem& item = document.Item(side, i);
            if (i > 0) out += ",";
            out += item.text;
            if (item.number != i) {
                out += item.number == kivoedit::kNewItemNumber ? "#new"
                                                               : "#" + std::to_string(item.number);
            }
        }
        out += "]";
    }
    out += " cells[";
    for (int t = 0; t < document.TaxonCount(); ++t) {
        if (t > 0) out += " ";
        for (int s = 0; s < document.StateCount(); ++s) {
            const std::string cell = document.Cell(s, t);
            out += cell.empty() ? "_" : cell;
        }
    }
    return out + "]";
}

// Taxa A B C, states x y; cells by taxon: A "+-", B "*?", C "-+" (dumped "+- *? -+").
void Fill(KeyDocument& document) {
    kivoedit::DataGridCells cells;
    cells.Fill(3, 3, '?');
    const char* rows[] = {"+-", "*?", "-+"};
    for (int t = 0; t < 3; ++t) {
        for (int s = 0; s < 2; ++s) cells.SetCode(s + 1, t, rows[t][s]);
    }
    document.Reset("Oaks\n", {"A", "B", "C"}, {"x", "y"}, std::move(cells), false);
}

const char kStart[] = "title[Oaks\n] taxa[A,B,C] states[x,y] cells[+- *? -+]";

// Everything the document tells its observers, one word per call.
class Recorder : public kivoedit::KeyDocumentObserver {
public:
    std::vector<std::string> calls;
    void DocumentReset() override { calls.push_back("reset"); }
    void TitleChanged() override { calls.push_back("title"); }
    void ItemTextChanged(KeySide side, int index) override {
        calls.push_back(Side(side) + "text" + std::to_string(index));
    }
    void ItemsInserted(KeySide side, int first, int count) override {
        calls.push_back(Side(side) + "insert" + std::to_string(first) + "+" +
                        std::to_string(count));
    }
    void ItemsRemoved(KeySide side, int first, int count) override {
        calls.push_back(Side(side) + "remove" + std::to_string(first) + "+" +
                        std::to_string(count));
    }
    void ItemMoved(KeySide side, int from, int to) override {
        calls.push_back(Side(side) + "move" + std::to_string(from) + ">" + std::to_string(to));
    }
    void CellsChanged(const CellRect& r) override {
        calls.push_back("cells" + std::to_string(r.state) + "," + std::to_string(r.taxon) + ":" +
                        std::to_string(r.states) + "x" + std::to_string(r.taxa));
    }
    void ItemsRenumbered() override { calls.push_back("renumbered"); }
    void HistoryChanged() override { calls.push_back("history"); }
    void BatchBegun() override { calls.push_back("{"); }
    void BatchEnded() override { calls.push_back("}"); }

private:
    static std::string Side(KeySide side) { return side == KeySide::Taxa ? "taxa." : "states."; }
};

// One kind of change: what it does to the start document, and the step's name.
struct EditCase {
    const char* name;
    std::function<void(KeyDocument&)> edit;
    const char* after;
    const char* stepName;
};

const std::vector<EditCase>& EditCases() {
    static const std::vector<EditCase> cases = {
        {"title", [](KeyDocument& d) { d.SetTitleText("Oaks\nof Europe\n"); },
         "title[Oaks\nof Europe\n] taxa[A,B,C] states[x,y] cells[+- *? -+]", "Edit Title"},
        {"rename_taxon", [](KeyDocument& d) { d.SetItemText(KeySide::Taxa, 1, "Beta|BETA>B.TXT"); },
         "title[Oaks\n] taxa[A,Beta|BETA>B.TXT,C] states[x,y] cells[+- *? -+]", "Rename Taxon"},
        {"rename_state", [](KeyDocument& d) { d.SetItemText(KeySide::States, 0, "leaves"); },
         "title[Oaks\n] taxa[A,B,C] states[leaves,y] cells[+- *? -+]", "Rename Character State"},
        {"insert_taxon", [](KeyDocument& d) { d.InsertItem(KeySide::Taxa, 1); },
         "title[Oaks\n] taxa[A,#new,B#1,C#2] states[x,y] cells[+- ?? *? -+]", "New Taxon"},
        {"insert_state_at_end", [](KeyDocument& d) { d.InsertItem(KeySide::States, 2); },
         "title[Oaks\n] taxa[A,B,C] states[x,y,#new] cells[+-? *?? -+?]", "New Character State"},
        {"delete_taxon", [](KeyDocument& d) { d.DeleteItem(KeySide::Taxa, 0); },
         "title[Oaks\n] taxa[B#1,C#2] states[x,y] cells[*? -+]", "Delete Taxon"},
        {"delete_state", [](KeyDocument& d) { d.DeleteItem(KeySide::States, 0); },
         "title[Oaks\n] taxa[A,B,C] states[y#1] cells[- ? +]", "Delete Character State"},
        {"move_taxon_down", [](KeyDocument& d) { d.MoveItem(KeySide::Taxa, 0, 2); },
         "title[Oaks\n] taxa[B#1,C#2,A#0] states[x,y] cells[*? -+ +-]", "Move Taxon"},
        {"move_state_up", [](KeyDocument& d) { d.MoveItem(KeySide::States, 1, 0); },
         "title[Oaks\n] taxa[A,B,C] states[y#1,x#0] cells[-+ ?* +-]", "Move Character State"},
        {"one_cell", [](KeyDocument& d) { d.SetCell(1, 1, "+"); },
         "title[Oaks\n] taxa[A,B,C] states[x,y] cells[+- *+ -+]", "Change Cell"},
        {"cell_emptied", [](KeyDocument& d) { d.SetCell(0, 2, ""); },
         "title[Oaks\n] taxa[A,B,C] states[x,y] cells[+- *? _+]", "Change Cell"},
        {"cell_of_other_text", [](KeyDocument& d) { d.SetCell(0, 0, "+-"); },
         "title[Oaks\n] taxa[A,B,C] states[x,y] cells[+-- *? -+]", "Change Cell"},
        {"block",
         [](KeyDocument& d) {
             d.SetCells(CellRect{0, 1, 2, 2}, {'-', '-', '*', '*'}, "Paste");
         },
         "title[Oaks\n] taxa[A,B,C] states[x,y] cells[+- -- **]", "Paste"},
    };
    return cases;
}

TEST(KeyDocument, EachKindOfChangeIsOneStepThatUndoesAndRedoes) {
    for (const EditCase& c : EditCases()) {
        SCOPED_TRACE(c.name);
        KeyDocument document;
        Fill(document);
        c.edit(document);
        EXPECT_EQ(Dump(document), c.after);
        ASSERT_EQ(document.StepCount(), 1u);
        EXPECT_TRUE(document.Modified());
        EXPECT_EQ(document.UndoName(), c.stepName);
        EXPECT_FALSE(document.CanRedo());

        document.Undo();
        EXPECT_EQ(Dump(document), kStart);
        EXPECT_FALSE(document.Modified());
        EXPECT_FALSE(document.CanUndo());
        EXPECT_EQ(document.RedoName(), c.stepName);

        document.Redo();
        EXPECT_EQ(Dump(document), c.after);
        EXPECT_TRUE(document.Modified());
    }
}

TEST(KeyDocument, EditsThatChangeNothingAddNoStep) {
    KeyDocument document;
    Fill(document);
    document.SetTitleText("Oaks\n");
    document.SetItemText(KeySide::Taxa, 0, "A");
    document.SetItemText(KeySide::Taxa, 3, "beyond the list");
    document.SetCell(0, 0, "+");
    document.SetCell(2, 0, "+");  // no such state
    document.MoveItem(KeySide::States, 1, 1);
    document.MoveItem(KeySide::Taxa, 0, 3);
    document.DeleteItem(KeySide::Taxa, -1);
    document.InsertItem(KeySide::States, 3);
    document.SetCells(CellRect{1, 0, 2, 1}, {'+', '+'}, "Paste");  // past the last state
    EXPECT_EQ(document.StepCount(), 0u);
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(Dump(document), kStart);
}

TEST(KeyDocument, ManyStepsUndoInReverseAndRedoInOrder) {
    KeyDocument document;
    Fill(document);
    std::vector<std::string> states{Dump(document)};
    for (const EditCase& c : EditCases()) {
        c.edit(document);
        // An edit may change nothing on the key the steps before have made.
        if (document.StepCount() == states.size()) states.push_back(Dump(document));
    }
    ASSERT_GE(document.StepCount(), EditCases().size() - 2);
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(document.CanUndo());
        document.Undo();
        EXPECT_EQ(Dump(document), states[i - 1]) << "after undoing step " << i;
    }
    EXPECT_FALSE(document.CanUndo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        document.Redo();
        EXPECT_EQ(Dump(document), states[i]) << "after redoing step " << i;
    }
}

TEST(KeyDocument, UndoBackToTheSavedStateClearsTheModifiedMark) {
    KeyDocument document;
    Fill(document);
    document.SetCell(0, 0, "-");
    document.MarkSaved();
    EXPECT_FALSE(document.Modified());
    document.DeleteItem(KeySide::Taxa, 1);
    document.SetTitleText("x\n");
    EXPECT_TRUE(document.Modified());
    document.Undo();
    EXPECT_TRUE(document.Modified());
    document.Undo();
    EXPECT_FALSE(document.Modified());  // back at the save
    document.Undo();
    EXPECT_TRUE(document.Modified());  // before the save
    document.Redo();
    EXPECT_FALSE(document.Modified());
    document.Redo();
    EXPECT_TRUE(document.Modified());

    // A new step where undone steps were drops them; the saved state is then out of reach.
    document.Undo();
    document.Undo();
    document.SetCell(1, 0, "*");
    EXPECT_FALSE(document.CanRedo());
    EXPECT_TRUE(document.Modified());
    document.Undo();
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(document.Modified());  // the key as opened, which the save replaced on disk
}

TEST(KeyDocument, TouchMarksModifiedUntilTheNextSaveOrUndoToIt) {
    KeyDocument document;
    Fill(document);
    document.Touch();
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(document.StepCount(), 0u);
    document.MarkSaved();
    EXPECT_FALSE(document.Modified());
    document.Touch();
    document.SetCell(0, 0, "*");
    document.Undo();
    EXPECT_FALSE(document.Modified());
}

TEST(KeyDocument, ResetAndANewKeyEmptyTheHistory) {
    KeyDocument document;
    Fill(document);
    document.SetCell(0, 0, "*");
    document.Undo();
    ASSERT_TRUE(document.CanRedo());
    Fill(document);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo());
    EXPECT_FALSE(document.Modified());

    document.SetCell(0, 0, "*");
    document.ResetEmpty(2, 3);
    EXPECT_EQ(Dump(document), "title[] taxa[,] states[,,] cells[??? ???]");
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(document.Modified());  // a new key is unsaved
    document.Clear();
    EXPECT_EQ(document.TaxonCount(), 0);
    EXPECT_FALSE(document.Modified());
}

TEST(KeyDocument, ConsecutiveEditsOfOneTextAreOneStep) {
    KeyDocument document;
    Fill(document);
    document.SetItemText(KeySide::Taxa, 0, "Ab");
    document.SetItemText(KeySide::Taxa, 0, "Abi");
    document.SetItemText(KeySide::Taxa, 0, "Abies");
    EXPECT_EQ(document.StepCount(), 1u);
    document.SetItemText(KeySide::Taxa, 1, "Betula");  // another item: a new step
    document.SetTitleText("T\n");
    document.SetTitleText("Tr\n");
    EXPECT_EQ(document.StepCount(), 3u);
    document.Undo();
    document.Undo();
    EXPECT_EQ(Dump(document), "title[Oaks\n] taxa[Abies,B,C] states[x,y] cells[+- *? -+]");
    document.Undo();
    EXPECT_EQ(Dump(document), kStart);

    // The step of the save stays as it was saved; the next edit is a step of its own.
    document.Redo();
    document.MarkSaved();
    document.SetItemText(KeySide::Taxa, 0, "Abies alba");
    EXPECT_EQ(document.StepCount(), 2u);
    document.Undo();
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.TaxonText(0), "Abies");
}

TEST(KeyDocument, ObserversHearEachChangeInsideABatch) {
    struct Case {
        const char* name;
        std::function<void(KeyDocument&)> edit;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"insert",
         [](KeyDocument& d) { d.InsertItem(KeySide::Taxa, 3); },
         {"{", "taxa.insert3+1", "history", "}"}},
        {"delete",
         [](KeyDocument& d) { d.DeleteItem(KeySide::States, 1); },
         {"{", "states.remove1+1", "history", "}"}},
        {"move",
         [](KeyDocument& d) { d.MoveItem(KeySide::Taxa, 2, 0); },
         {"{", "taxa.move2>0", "history", "}"}},
        {"rename",
         [](KeyDocument& d) { d.SetItemText(KeySide::States, 1, "z"); },
         {"{", "states.text1", "history", "}"}},
        {"title", [](KeyDocument& d) { d.SetTitleText(""); }, {"{", "title", "history", "}"}},
        {"block",
         [](KeyDocument& d) {
             d.SetCells(CellRect{1, 0, 1, 3}, {'+', '+', '+'}, "Fill");
         },
         {"{", "cells1,0:1x3", "history", "}"}},
        {"undo_of_a_delete",
         [](KeyDocument& d) {
             d.DeleteItem(KeySide::Taxa, 0);
             d.Undo();
         },
         {"{", "taxa.remove0+1", "history", "}", "{", "taxa.insert0+1", "history", "}"}},
        {"reset", [](KeyDocument& d) { d.Clear(); }, {"{", "reset", "history", "}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyDocument document;
        Fill(document);
        Recorder recorder;
        document.AddObserver(&recorder);
        c.edit(document);
        EXPECT_EQ(recorder.calls, c.calls);
        document.RemoveObserver(&recorder);
        recorder.calls.clear();
        document.SetCell(0, 0, "*");
        EXPECT_TRUE(recorder.calls.empty());
    }
}

TEST(KeyDocument, RearrangeNumbersTheItemsAndMakesEmptiedCellsUnknown) {
    KeyDocument document;
    Fill(document);
    EXPECT_FALSE(document.NeedsRearranging());
    document.SetCell(1, 0, "");  // A, y emptied: reported
    document.InsertItem(KeySide::States, 0);
    document.SetCell(0, 1, "");  // B, the new state: not reported
    document.MoveItem(KeySide::Taxa, 2, 0);
    EXPECT_TRUE(document.NeedsRearranging());
    std::vector<std::pair<int, int>> reported;
    Recorder recorder;
    document.AddObserver(&recorder);
    document.Rearrange([&reported](int col, int row) { reported.emplace_back(col, row); });
    EXPECT_FALSE(document.NeedsRearranging());
    // A is row 1 now and y grid column 3.
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(Dump(document), "title[Oaks\n] taxa[C,A,B] states[,x,y] cells[?-+ ?+? ?*?]");
    EXPECT_EQ(recorder.calls.front(), "{");
    EXPECT_EQ(recorder.calls.back(), "}");
    EXPECT_NE(std::find(recorder.calls.begin(), recorder.calls.end(), "renumbered"),
              recorder.calls.end());
}

TEST(KeyDocument, AFollowerJoinsItsCommandToTheStep) {
    KeyDocument document;
    Fill(document);
    int followed = 0;
    // Keeps the title saying how many taxa there are, as data that follows the lists would.
    document.AddFollower(
        [&](const kivoedit::KeyCommand& command) -> std::unique_ptr<kivoedit::KeyCommand> {
            ++followed;
            if (!dynamic_cast<const kivoedit::InsertItemsCommand*>(&command)) return nullptr;
            auto extra =
                std::make_unique<kivoedit::TitleTextCommand>(document.TitleText(), "4 taxa\n");
            extra->Redo(document);
            return extra;
        });
    document.InsertItem(KeySide::Taxa, 0);
    EXPECT_EQ(document.TitleText(), "4 taxa\n");
    EXPECT_EQ(document.StepCount(), 1u);
    EXPECT_EQ(document.UndoName(), "New Taxon");
    document.Undo();
    EXPECT_EQ(Dump(document), kStart);
    document.Redo();
    EXPECT_EQ(document.TitleText(), "4 taxa\n");
    EXPECT_EQ(document.TaxonCount(), 4);
    EXPECT_EQ(followed, 1);  // a redo is not followed again
}

TEST(KeyDocument, ABlockStepHoldsTheBlockOnceAndNothingElseOfTheKey) {
    constexpr int n = 600;
    KeyDocument document;
    document.ResetEmpty(n, n);
    const std::size_t before = document.HistoryBytes();
    std::vector<char> codes(static_cast<std::size_t>(n) * n, '+');
    document.SetCells(CellRect{0, 0, n, n}, codes, "Paste");
    const std::size_t cells = static_cast<std::size_t>(n) * n;
    EXPECT_GE(document.HistoryBytes() - before, cells);
    EXPECT_LT(document.HistoryBytes() - before, cells + 4096);
    // A rename holds its texts, not the matrix.
    const std::size_t afterBlock = document.HistoryBytes();
    document.SetItemText(KeySide::Taxa, 0, "Abies");
    EXPECT_LT(document.HistoryBytes() - afterBlock, 1024u);
    document.Undo();
    document.Undo();
    EXPECT_EQ(document.Cell(n - 1, n - 1), "?");
    // A delete holds its row of cells.
    document.DeleteItem(KeySide::Taxa, 5);
    EXPECT_GE(document.HistoryBytes(), static_cast<std::size_t>(n));
    EXPECT_LT(document.HistoryBytes(), static_cast<std::size_t>(n) + 4096);
}

// A save replaces nothing and fails at its first write.
class FailingWrite : public kivoedit::SaveFileSystem {
public:
    long Write(int, const char*, std::size_t) override {
        errno = ENOSPC;
        return -1;
    }
};

TEST(KeyDocumentFiles, LoadAndSaveRoundTripEveryByte) {
    TempDir dir;
    testkeys::TinyKey tiny;
    tiny.taxa = {"Abies alba|ABAL>ABAL.TXT", "Quercus"};
    tiny.states = {"Leaves opposite", "Bark \xE9"};
    tiny.rows = {"+-", std::string("*\0", 2)};
    tiny.title = {"Trees", "", "(c) 2026"};
    const std::string path = testkeys::WriteTinyKey(dir, "tiny", tiny);
    kivoedit::TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(path));
    KeyDocument document;
    document.SetCell(0, 0, "x");
    kivoedit::LoadKeyDocument(key, document);
    EXPECT_FALSE(document.Modified());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(document.TitleLines(), tiny.title);
    EXPECT_EQ(document.TaxonText(0), tiny.taxa[0]);
    EXPECT_EQ(document.StateText(1), tiny.states[1]);
    EXPECT_EQ(document.CellCode(0, 1), '-');
    EXPECT_EQ(document.CellCode(1, 1), '\0');
    key.CloseKey();

    // Saved by the key session, the same bytes; a failed save leaves the key as it was.
    kivoedit::KeySession session;
    ASSERT_TRUE(session.Open(path).KeyOpened());
    KeyDocument& opened = session.Document();
    opened.SetCell(0, 0, "-");
    opened.SetCell(0, 0, "+");
    ASSERT_TRUE(opened.Modified());
    kivoedit::SaveConsent asItStands;
    asItStands.checkLimits = false;
    ASSERT_EQ(session.SaveAs(dir.file("copy.des"), asItStands).status,
              kivoedit::SaveOutcome::Status::Saved);
    EXPECT_FALSE(opened.Modified());
    for (const char* ext : {".des", ".tax", ".chr", ".dat"}) {
        SCOPED_TRACE(ext);
        EXPECT_EQ(ReadFile(dir.file(std::string("copy") + ext)),
                  ReadFile(dir.file(std::string("tiny") + ext)));
    }

    opened.SetTitleText("Changed\n");
    FailingWrite failing;
    session.SetSaveFileSystem(&failing);
    EXPECT_THROW(session.Save(asItStands), keyformat::FileError);
    EXPECT_TRUE(opened.Modified());
    EXPECT_EQ(ReadFile(dir.file("copy.des")), ReadFile(dir.file("tiny.des")));
}

TEST(KeyDocumentFiles, TheSliksSourceReadsTheDocumentInListOrder) {
    KeyDocument document;
    Fill(document);
    document.MoveItem(KeySide::Taxa, 2, 0);
    const kivoedit::SliksSource source = kivoedit::SliksSourceOf(document, "OAKS");
    EXPECT_EQ(source.keyName, "OAKS");
    EXPECT_EQ(source.titleLines, std::vector<std::string>{"Oaks"});
    EXPECT_EQ(source.taxonCount, 3);
    EXPECT_EQ(source.stateCount, 2);
    EXPECT_EQ(source.taxonText(0), "C");
    EXPECT_EQ(source.stateText(1), "y");
    EXPECT_EQ(source.cell(1, 0), '+');
    EXPECT_EQ(source.cell(0, 1), '+');
}

}  // namespace
