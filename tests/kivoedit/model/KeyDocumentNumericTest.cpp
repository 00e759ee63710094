#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "keyformat/NumericValue.h"
#include "kivoedit/model/KeyDocument.h"

namespace {

using keyformat::NumericCharacter;
using keyformat::NumericKind;
using keyformat::NumericValue;
using kivoedit::KeyDocument;
using kivoedit::KeySide;
using kivoedit::NumericBlock;
using kivoedit::NumericRect;

NumericValue Value(const std::string& text, NumericKind kind = NumericKind::Real) {
    keyformat::NumericParse parse = keyformat::ParseNumericValue(text, kind);
    EXPECT_TRUE(parse) << text << ": " << parse.refusal;
    return parse.value.value_or(NumericValue());
}

// Taxa A B C; numeric characters "Leaf length" (mm, real) and "Stamens" (integer); values by
// taxon: A 2-5 and 10, B unknown and 8/10, C 3.5 and inapplicable.
void Fill(KeyDocument& document) {
    kivoedit::DataGridCells cells;
    cells.Fill(2, 3, '+');
    document.Reset("", {"A", "B", "C"}, {"x"}, std::move(cells), false);
    keyformat::NumericData numeric;
    numeric.characters = {{"Leaf length", "mm", NumericKind::Real},
                          {"Stamens", "", NumericKind::Integer}};
    numeric.values = {{Value("2-5"), NumericValue(), Value("3.5")},
                      {Value("10"), Value("8/10"), NumericValue::Inapplicable()}};
    document.ResetNumeric(std::move(numeric));
}

// The numeric part in one line: each character as name(unit,kind), then the values taxon by
// taxon ("_" unknown), the taxa named.
std::string Dump(const KeyDocument& document) {
    std::string out = "chars[";
    for (int c = 0; c < document.NumericCount(); ++c) {
        const NumericCharacter& character = document.NumericCharacterAt(c);
        if (c > 0) out += ",";
        out += character.name + "(" + character.unit +
               (character.kind == NumericKind::Integer ? ",int)" : ",real)");
    }
    out += "] values[";
    for (int t = 0; t < document.TaxonCount(); ++t) {
        if (t > 0) out += " ";
        out += document.TaxonText(t) + ":";
        for (int c = 0; c < document.NumericCount(); ++c) {
            const std::string& text = document.NumericValueAt(c, t).Text();
            out += (c > 0 ? "|" : "") + (text.empty() ? std::string("_") : text);
        }
    }
    return out + "]";
}

const char kStart[] = "chars[Leaf length(mm,real),Stamens(,int)] values[A:2-5|10 B:_|8/10 C:3.5|-]";

struct EditCase {
    const char* name;
    std::function<void(KeyDocument&)> edit;
    const char* step;
    const char* after;
};

NumericBlock Block(NumericRect rect, std::vector<NumericValue> values) {
    return NumericBlock{rect, std::move(values)};
}

const EditCase kEdits[] = {
    {"InsertCharacter",
     [](KeyDocument& d) {
         d.InsertNumericCharacter(1, {"Petals", "", NumericKind::Integer});
     },
     "New Numeric Character",
     "chars[Leaf length(mm,real),Petals(,int),Stamens(,int)] values[A:2-5|_|10 B:_|_|8/10 "
     "C:3.5|_|-]"},
    {"DeleteCharacter", [](KeyDocument& d) { d.DeleteNumericCharacter(0); },
     "Delete Numeric Character", "chars[Stamens(,int)] values[A:10 B:8/10 C:-]"},
    {"MoveCharacter", [](KeyDocument& d) { d.MoveNumericCharacter(1, 0); },
     "Move Numeric Character",
     "chars[Stamens(,int),Leaf length(mm,real)] values[A:10|2-5 B:8/10|_ C:-|3.5]"},
    {"RenameCharacter", [](KeyDocument& d) { d.RenameNumericCharacter(1, "Stamen number"); },
     "Rename Numeric Character",
     "chars[Leaf length(mm,real),Stamen number(,int)] values[A:2-5|10 B:_|8/10 C:3.5|-]"},
    {"ChangeUnit", [](KeyDocument& d) { d.SetNumericUnit(0, "cm"); }, "Change Unit",
     "chars[Leaf length(cm,real),Stamens(,int)] values[A:2-5|10 B:_|8/10 C:3.5|-]"},
    {"ChangeKind", [](KeyDocument& d) { EXPECT_EQ(d.SetNumericKind(1, NumericKind::Real), ""); },
     "Change Kind", "chars[Leaf length(mm,real),Stamens(,real)] values[A:2-5|10 B:_|8/10 C:3.5|-]"},
    {"ChangeValue", [](KeyDocument& d) { d.SetNumericValue(0, 1, Value("(1-)2-3")); },
     "Change Value",
     "chars[Leaf length(mm,real),Stamens(,int)] values[A:2-5|10 B:(1-)2-3|8/10 C:3.5|-]"},
    {"PasteBlock",
     [](KeyDocument& d) {
         d.SetNumericValues(Block({0, 1, 2, 2}, {Value("1"), Value("2"), NumericValue(),
                                                 NumericValue::Inapplicable()}),
                            "Paste");
     },
     "Paste", "chars[Leaf length(mm,real),Stamens(,int)] values[A:2-5|10 B:1|2 C:_|-]"},
    {"DeleteTaxonTakesItsValues", [](KeyDocument& d) { d.DeleteItem(KeySide::Taxa, 0); },
     "Delete Taxon", "chars[Leaf length(mm,real),Stamens(,int)] values[B:_|8/10 C:3.5|-]"},
    {"NewTaxonHasUnknownValues", [](KeyDocument& d) { d.InsertItem(KeySide::Taxa, 1); },
     "New Taxon",
     "chars[Leaf length(mm,real),Stamens(,int)] values[A:2-5|10 :_|_ B:_|8/10 C:3.5|-]"},
    {"MovedTaxonKeepsItsValues", [](KeyDocument& d) { d.MoveItem(KeySide::Taxa, 2, 0); },
     "Move Taxon", "chars[Leaf length(mm,real),Stamens(,int)] values[C:3.5|- A:2-5|10 B:_|8/10]"},
};

class NumericEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(NumericEditTest, IsOneStepThatUndoesAndRedoes) {
    const EditCase& edit = GetParam();
    KeyDocument document;
    Fill(document);
    ASSERT_EQ(Dump(document), kStart);
    edit.edit(document);
    EXPECT_EQ(Dump(document), edit.after);
    EXPECT_EQ(document.StepCount(), 1u);
    EXPECT_EQ(document.UndoName(), edit.step);
    EXPECT_TRUE(document.Modified());
    document.Undo();
    EXPECT_EQ(Dump(document), kStart);
    EXPECT_FALSE(document.Modified());
    document.Redo();
    EXPECT_EQ(Dump(document), edit.after);
    document.Undo();
    EXPECT_EQ(Dump(document), kStart);
}

INSTANTIATE_TEST_SUITE_P(Edits, NumericEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumericEdits, ThatChangeNothingMakeNoStep) {
    KeyDocument document;
    Fill(document);
    document.RenameNumericCharacter(0, "Leaf length");
    document.SetNumericUnit(0, "mm");
    EXPECT_EQ(document.SetNumericKind(1, NumericKind::Integer), "");
    document.SetNumericValue(0, 0, Value("2-5"));
    document.MoveNumericCharacter(1, 1);
    document.DeleteNumericCharacter(2);
    EXPECT_EQ(document.InsertNumericCharacter(3, {"Out of place", "", NumericKind::Real}), "");
    document.SetNumericValues(Block({1, 2, 2, 1}, {Value("1"), Value("2")}), "Paste");
    EXPECT_EQ(document.StepCount(), 0u);
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(Dump(document), kStart);
}

TEST(NumericEdits, AnIntegerKindIsRefusedWhileAValueHasAFraction) {
    KeyDocument document;
    Fill(document);
    const std::string refusal = document.SetNumericKind(0, NumericKind::Integer);
    EXPECT_EQ(refusal,
              "\"Leaf length\" cannot become an integer character: the value 3.5 of taxon 3 has a "
              "fraction.");
    EXPECT_EQ(document.StepCount(), 0u);
    EXPECT_EQ(Dump(document), kStart);
    // Without the fraction the same change is done.
    document.SetNumericValue(0, 2, Value("3"));
    EXPECT_EQ(document.SetNumericKind(0, NumericKind::Integer), "");
    EXPECT_EQ(document.NumericCharacterAt(0).kind, NumericKind::Integer);
}

TEST(NumericEdits, ANameOrUnitTheNumericFileCannotHoldIsRefused) {
    KeyDocument document;
    Fill(document);
    const std::string longName(81, 'x');
    EXPECT_EQ(document.RenameNumericCharacter(0, ""), "A numeric character needs a name.");
    EXPECT_EQ(document.RenameNumericCharacter(0, longName), "A name longer than 80 characters.");
    EXPECT_EQ(document.RenameNumericCharacter(0, "Leaf\tlength"),
              "A name cannot hold a tab or a line break.");
    EXPECT_EQ(document.SetNumericUnit(0, "m\nm"), "A unit cannot hold a tab or a line break.");
    EXPECT_EQ(document.InsertNumericCharacter(0, {"", "", NumericKind::Real}),
              "A numeric character needs a name.");
    EXPECT_EQ(document.StepCount(), 0u);
    EXPECT_EQ(Dump(document), kStart);
    EXPECT_EQ(document.RenameNumericCharacter(0, std::string(80, 'x')), "");
}

TEST(NumericEdits, RenamesOfOneCharacterTypedInARowAreOneStep) {
    KeyDocument document;
    Fill(document);
    document.RenameNumericCharacter(0, "Leaf");
    document.RenameNumericCharacter(0, "Leaf w");
    document.RenameNumericCharacter(0, "Leaf width");
    document.RenameNumericCharacter(1, "Stamen count");
    EXPECT_EQ(document.StepCount(), 2u);
    document.Undo();
    document.Undo();
    EXPECT_EQ(Dump(document), kStart);
}

TEST(NumericEdits, UndoOfADeletedTaxonAfterANewCharacterGivesBackItsValues) {
    KeyDocument document;
    Fill(document);
    document.DeleteItem(KeySide::Taxa, 1);
    document.InsertNumericCharacter(0, {"Petals", "", NumericKind::Integer});
    document.SetNumericValue(0, 0, Value("5", NumericKind::Integer));
    document.Undo();
    document.Undo();
    document.Undo();
    EXPECT_EQ(Dump(document), kStart);
    document.Redo();
    document.Redo();
    document.Redo();
    EXPECT_EQ(Dump(document),
              "chars[Petals(,int),Leaf length(mm,real),Stamens(,int)] "
              "values[A:5|2-5|10 C:_|3.5|-]");
}

// What the observers hear of numeric edits, one word per call.
class Recorder : public kivoedit::KeyDocumentObserver {
public:
    std::vector<std::string> calls;
    void NumericReset() override { calls.push_back("reset"); }
    void NumericCharactersInserted(int first, int count) override {
        calls.push_back("insert" + std::to_string(first) + "+" + std::to_string(count));
    }
    void NumericCharactersRemoved(int first, int count) override {
        calls.push_back("remove" + std::to_string(first) + "+" + std::to_string(count));
    }
    void NumericCharacterMoved(int from, int to) override {
        calls.push_back("move" + std::to_string(from) + ">" + std::to_string(to));
    }
    void NumericCharacterChanged(int index) override {
        calls.push_back("change" + std::to_string(index));
    }
    void NumericValuesChanged(const NumericRect& r) override {
        calls.push_back("values" + std::to_string(r.character) + "," + std::to_string(r.taxon) +
                        "+" + std::to_string(r.characters) + "x" + std::to_string(r.taxa));
    }
};

TEST(NumericEdits, TellTheObserversWhatChanged) {
    KeyDocument document;
    Recorder recorder;
    document.AddObserver(&recorder);
    Fill(document);
    document.InsertNumericCharacter(2, {"Petals", "", NumericKind::Integer});
    document.MoveNumericCharacter(2, 0);
    document.SetNumericUnit(1, "cm");
    document.SetNumericValues(Block({1, 0, 2, 1}, {Value("1"), Value("2")}), "Paste");
    document.Undo();
    document.DeleteNumericCharacter(0);
    document.Undo();
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"reset", "insert2+1", "move2>0", "change1", "values1,0+2x1",
                                        "values1,0+2x1", "remove0+1", "insert0+1"}));
    document.RemoveObserver(&recorder);
}

TEST(NumericEdits, ResetFitsTheValuesToTheTaxa) {
    KeyDocument document;
    Fill(document);
    keyformat::NumericData numeric;
    numeric.characters = {{"Height", "m", NumericKind::Real}};
    numeric.values = {{Value("1"), Value("2"), Value("3"), Value("4")}};
    document.ResetNumeric(numeric);
    EXPECT_EQ(Dump(document), "chars[Height(m,real)] values[A:1 B:2 C:3]");
    numeric.values = {};
    document.ResetNumeric(numeric);
    EXPECT_EQ(Dump(document), "chars[Height(m,real)] values[A:_ B:_ C:_]");
    // A new content has no numeric characters.
    document.ResetEmpty(2, 2);
    EXPECT_EQ(Dump(document), "chars[] values[: :]");
}

}  // namespace
