/*
 * Checks how an entry of a list window becomes text: the full line with count, mark and number,
 * the name alone for captions, and the splitting of a taxon record from the key. The first two
 * work on items filled in by hand, with display modes and counts passed as plain values. The last
 * opens a key, since MakeIndicator is given just a kind and an index. A name or reference that is
 * missing differs from one that is empty, and all three tests rely on that difference.
 */
#include <gtest/gtest.h>

#include "kivowin/ui/Indic.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

TIndicatorObj State(int index, std::string text) {
    TIndicatorObj item;
    item.Kind = ikState;
    item.Index = index;
    item.Name = std::move(text);
    return item;
}

// A missing common name is passed as std::nullopt and not as an empty string, which counts as a
// name. The option of 1 is used for the line that shows a mismatch count.
TIndicatorObj Taxon(int index, std::string name, std::optional<std::string> common,
                    std::uint8_t option = 0) {
    TIndicatorObj item;
    item.Kind = ikTaxon;
    item.Index = index;
    item.Option = option;
    item.Name = std::move(name);
    item.CommonName = std::move(common);
    return item;
}

// One expected line with the three inputs it is made from; the name is printed when the case
// fails.
struct LineCase {
    const char* name;
    TIndicatorObj item;
    TDisplayModes modes;
    TItemCounts counts;
    const char* line;
};

TDisplayModes Modes(bool numbers, bool counts, TNameDisplay names = ndScientific) {
    TDisplayModes modes;
    modes.NumberMode = numbers;
    modes.CountMode = counts;
    modes.NameMode = names;
    return modes;
}

// The score runs from 0, unscored, through 1 and 2, present and absent, to 3 and 4, the same two
// within an Or group. The next two numbers decide the count: 5 of 20 reads (5).
TItemCounts Counts(int score, int stateMatch, int match, int mismatch = 0) {
    return TItemCounts{score, stateMatch, match, mismatch};
}

TEST(ItemTextTest, LinesInEveryMode) {
    // Notes alone are enough for the > mark, and so is an image reference that is there but empty.
    TIndicatorObj withNotes = Taxon(3, "Abies alba", std::string("Silver fir"));
    withNotes.NotesName = "ABAL.TXT";
    TIndicatorObj withEmptyImage = Taxon(3, "Abies alba", std::nullopt);
    withEmptyImage.ImageName = "";
    // Level 20 is over the limit, so the indent is cut to 16. Count mode is on for this case, yet
    // the indented item shows no count.
    TIndicatorObj indented = State(0, "Leaves");
    indented.Level = 20;
    // The blanks behind a count make up for its width: eight follow (5), two fewer for each
    // further digit, down to four after (123), and (1234) keeps those four. A count equal to that
    // of the matching taxa reads (all), but 0 of 0 reads (0). The number shown is the index plus
    // one, so index 11 gives 12.
    const LineCase cases[] = {
        {"unscored, modes off", State(4, "Leaves opposite"), Modes(false, false), Counts(0, 3, 5),
         "   Leaves opposite"},
        {"present, modes off", State(4, "Leaves opposite"), Modes(false, false), Counts(1, 3, 5),
         "  +Leaves opposite"},
        {"absent", State(4, "Leaves"), Modes(false, false), Counts(2, -1, 5), "  -Leaves"},
        {"or present", State(4, "Leaves"), Modes(false, false), Counts(3, -1, 5), "  o+Leaves"},
        {"or absent", State(4, "Leaves"), Modes(false, false), Counts(4, -1, 5), "  o-Leaves"},
        {"counts and numbers, example", State(11, "Bark"), Modes(true, true), Counts(0, 5, 20),
         "(5)        12. Bark"},
        {"count all", State(0, "Bark"), Modes(false, true), Counts(0, 20, 20), "(all)    Bark"},
        {"count zero of zero", State(0, "Bark"), Modes(false, true), Counts(0, 0, 0),
         "(0)        Bark"},
        {"two digits", State(0, "Bark"), Modes(false, true), Counts(0, 12, 20), "(12)      Bark"},
        {"three digits", State(0, "Bark"), Modes(false, true), Counts(0, 123, 200),
         "(123)    Bark"},
        {"four digits", State(0, "Bark"), Modes(false, true), Counts(0, 1234, 1200),
         "(1234)    Bark"},
        {"absent with counts", State(0, "Bark"), Modes(false, true), Counts(2, -1, 20),
         "        -Bark"},
        {"number of index 0", State(0, "Bark"), Modes(true, false), Counts(0, 0, 0), "   1. Bark"},
        {"empty state text", State(0, ""), Modes(false, false), Counts(1, 0, 0), "  +"},
        {"level cut to 16", indented, Modes(false, true), Counts(0, 1, 2),
         "                   Leaves"},
        {"taxon scientific", Taxon(2, "Abies alba", std::string("Silver fir")), Modes(false, false),
         Counts(0, 0, 0), "   Abies alba"},
        {"taxon common", Taxon(2, "Abies alba", std::string("Silver fir")),
         Modes(false, false, ndCommon), Counts(0, 0, 0), "   Silver fir"},
        {"taxon both", Taxon(2, "Abies alba", std::string("Silver fir")), Modes(true, true, ndBoth),
         Counts(0, 0, 0), "   3. Abies alba, Silver fir"},
        {"no common, common mode", Taxon(2, "Abies", std::nullopt), Modes(false, false, ndCommon),
         Counts(0, 0, 0), "   (Abies)"},
        {"no common, both mode", Taxon(2, "Abies", std::nullopt), Modes(false, false, ndBoth),
         Counts(0, 0, 0), "   Abies"},
        {"notes only shows the mark", withNotes, Modes(false, false), Counts(0, 0, 0),
         "> Abies alba"},
        {"empty image reference shows the mark", withEmptyImage, Modes(false, false),
         Counts(0, 0, 0), "> Abies alba"},
        {"mismatch count", Taxon(0, "Abies", std::nullopt, 1), Modes(false, true),
         Counts(0, 0, 0, 7), "(7)    Abies"},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(FormatItemText(c.item, c.modes, c.counts), c.line) << c.name;
}

TEST(ItemTextTest, CaptionNames) {
    const TIndicatorObj both = Taxon(0, "Abies alba", std::string("Silver fir"));
    const TIndicatorObj alone = Taxon(0, "Abies", std::nullopt);
    const TIndicatorObj emptyCommon = Taxon(0, "Abies", std::string(""));
    struct {
        const char* name;
        // Held by reference, so the three items above have to outlive the table.
        const TIndicatorObj& item;
        TNameDisplay mode;
        const char* caption;
    } cases[] = {
        {"scientific", both, ndScientific, "Abies alba"},
        {"common", both, ndCommon, "Silver fir"},
        {"both", both, ndBoth, "Abies alba, Silver fir"},
        {"no common, common", alone, ndCommon, "(Abies)"},
        {"no common, both bracketed", alone, ndBoth, "(Abies)"},
        {"empty common is a common name", emptyCommon, ndCommon, ""},
    };
    // In a caption a missing common name puts the scientific one in brackets for both modes,
    // whereas the list line for ndBoth prints it bare. An empty common name is used as it stands
    // and gives an empty caption.
    for (const auto& c : cases) EXPECT_EQ(FormatItemName(c.item, c.mode), c.caption) << c.name;
    // A state has one name, so the name mode makes no difference to it.
    EXPECT_EQ(FormatItemName(State(0, "Bark smooth"), ndBoth), "Bark smooth");
}

class IndicInitTest : public UiTest {};

TEST_F(IndicInitTest, TaxonRecordSplitsIntoNamesAndReferences) {
    testkeys::TinyKey key;
    // A slash opens the common name, | the image and > the notes. Once > is met the rest belongs
    // to the notes, so in Picea>p|q/r the later | and / are ordinary characters. The blank in
    // "Pinus |" stays part of the name.
    key.taxa = {"Abies alba/Silver fir|abal>abal.txt", "Picea>p|q/r", "Larix/", "Pinus |"};
    key.states = {"Leaves needles"};
    key.rows = {"++++"};
    OpenKey(key);
    struct {
        int index;
        // No value means that the sign is missing from the record; an empty string means that
        // nothing follows it, as in "Larix/".
        std::optional<std::string> name, common, image, notes;
    } cases[] = {
        {0, "Abies alba", "Silver fir", "abal", "abal.txt"},
        {1, "Picea", std::nullopt, std::nullopt, "p|q/r"},
        {2, "Larix", "", std::nullopt, std::nullopt},
        {3, "Pinus ", std::nullopt, "", std::nullopt},
    };
    for (const auto& c : cases) {
        // The index is the taxon's place in the key, counted from 0, and the key must be open by
        // now.
        auto item = MakeIndicator(ikTaxon, c.index);
        EXPECT_EQ(item->Name, c.name) << c.index;
        EXPECT_EQ(item->CommonName, c.common) << c.index;
        EXPECT_EQ(item->ImageName, c.image) << c.index;
        EXPECT_EQ(item->NotesName, c.notes) << c.index;
    }
    auto state = MakeIndicator(ikState, 0);
    EXPECT_EQ(state->Name, "Leaves needles");
    // This state has neither image nor notes, so no reference is reported.
    EXPECT_FALSE(state->HasReference());
}

}  // namespace
