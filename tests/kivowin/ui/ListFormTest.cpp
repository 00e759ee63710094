/*
 * Checks when the list windows fill their lists and what they do when the key's data cannot be
 * read. The first test takes eight kinds of window through construction, showing, minimizing,
 * restoring and closing. The second cuts the data file short and opens two windows that must be
 * told their taxa first. Both close the window and flush it at the end of a round, so that the
 * next case starts without it.
 */
#include <unistd.h>

#include <functional>

#include "kivowin/ui/FCActive.h"
#include "kivowin/ui/FCBest.h"
#include "kivowin/ui/FCCompare.h"
#include "kivowin/ui/FCDescribe.h"
#include "kivowin/ui/FCDiff.h"
#include "kivowin/ui/FCHist.h"
#include "kivowin/ui/FCMiss.h"
#include "kivowin/ui/FCScore.h"
#include "kivowin/ui/FTMatch.h"
#include "kivowin/ui/FTMiss.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

// Five taxa, four states, one of them scored: every list window has entries.
class ListFormTest : public UiTest {
protected:
    static testkeys::TinyKey Conifers() {
        testkeys::TinyKey key;
        key.taxa = {"Abies", "Picea", "Larix", "Pinus", "Taxus"};
        key.states = {"needles in bundles", "cones upright", "bark smooth", "leaves flat"};
        // One row for each state, one cell for each taxon. The second row, +-+--, gives the
        // upright cones to Abies and Larix, so scoring that state absent leaves the other three
        // taxa.
        key.rows = {"--+++", "+-+--", "+++--", "-+-++"};
        return key;
    }
};

// Each window that fills itself: made hidden, then shown as its opener shows it.
const struct {
    const char* name;
    std::function<TListForm*()> make;
} kSelfLoading[] = {
    {"score", [] { return new TCharScore; }},     {"active", [] { return new TCharActive; }},
    {"history", [] { return new TCharHistory; }}, {"differentiating", [] { return new TCharDiff; }},
    {"mismatched", [] { return new TCharMiss; }}, {"best", [] { return new TCharBest; }},
    {"matching", [] { return new TTaxMatch; }},   {"ranked", [] { return new TTaxMismatch; }},
};

TEST_F(ListFormTest, ListsLoadWhenFirstShownAndNotAgainWhenRestored) {
    OpenKey(Conifers());
    Util::SelectState(1, Util::srAbsent);  // Picea, Pinus, Taxus remain
    for (const auto& c : kSelfLoading) {
        SCOPED_TRACE(c.name);
        TListForm* form = c.make();
        EXPECT_EQ(form->KivoListBox->Count(), 0) << "nothing is read before the window shows";
        form->show();
        EXPECT_GT(form->KivoListBox->Count(), 0) << "shown: the list is filled";
        // Emptied by hand so that a second automatic fill would show: the count would rise above 0
        // again once the window is restored.
        form->ClearList();
        form->showMinimized();
        form->showNormal();
        EXPECT_EQ(form->KivoListBox->Count(), 0) << "restored: not filled a second time";
        form->LoadList();
        EXPECT_GT(form->KivoListBox->Count(), 0);
        form->CloseWindow();
        FlushClosedWindows();
    }
}

TEST_F(ListFormTest, AListWhoseRecordsCannotBeReadSaysWhyAndTheWindowStays) {
    // The data file cut after its first record: the cells of the later states are gone.
    const std::string key = testkeys::WriteTinyKey(dir_, "oak", Conifers());
    const std::string data = dir_.file("oak.dat");
    ASSERT_EQ(::truncate(data.c_str(), testkeys::FileSize(data) / 4), 0);
    // The test counts on the key opening in spite of the cut. The damage is expected to show when
    // a list reads the later states.
    OpenKeyAt(key);
    const struct {
        const char* name;
        std::function<TListForm*()> make;
    } cases[] = {
        {"description",
         [] {
             // This window and the comparison below need their taxon or pair before they are
             // shown, so they cannot stand in kSelfLoading, whose makers just construct.
             auto* form = new TCharDescribe;
             form->SetTaxon(1, "Picea");
             return form;
         }},
        {"comparison",
         [] {
             auto* form = new TCharCompare;
             form->SetTaxonPair(0, 3, "Abies / Pinus");
             return form;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what earlier cases or the opening of the key have shown, so the count below is
        // this window's own.
        dialogs_.Clear();
        TListForm* form = c.make();
        form->show();
        form->LoadList();
        // show() and LoadList() together may give one message, not one each.
        ASSERT_EQ(dialogs_.shown().size(), 1u);
        EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Error);
        EXPECT_EQ(dialogs_.shown()[0].text,
                  "oak.dat: The file is shorter than the key needs: it is cut short, or it is not "
                  "a KIVO key file");
        EXPECT_EQ(form->KivoListBox->Count(), 0);
        EXPECT_TRUE(form->isVisible()) << "the window stays";
        form->CloseWindow();
        FlushClosedWindows();
    }
}

}  // namespace
