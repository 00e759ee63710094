/*
 * Drives an identification through the application's windows with simulated clicks and keys, then
 * checks what the windows, the shell and the message boxes received. The fixture opens a key of
 * three taxa and four states before a test body starts and routes external opening to a recorder.
 * Windows are opened through Manage, fetched again by kind, and work on one shared scoring, so a
 * change made in one is looked for in another. A window has to be open before it is fetched, and a
 * row selected before its buttons have anything to act on.
 */
#include <sys/stat.h>

#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "kivowin/ui/FCActive.h"
#include "kivowin/ui/FCDiff.h"
#include "kivowin/ui/FCHist.h"
#include "kivowin/ui/FCScore.h"
#include "kivowin/ui/FImage.h"
#include "kivowin/ui/FTMatch.h"
#include "kivowin/ui/FTMiss.h"
#include "kivowin/ui/FText.h"
#include "kivowin/ui/KivoListModel.h"
#include "platform/Shell.h"
#include "tests/kivowin/ui/UiFixture.h"
#include "tests/support/JpegTestFiles.h"

namespace {

// Stands in for the platform shell: a target is noted in order and answered with success, so no
// external program starts and a test can compare the paths.
class RecordingShell : public platform::Shell {
public:
    bool Open(const std::string& target) override {
        opened.push_back(target);
        return true;
    }
    std::vector<std::string> opened;
};

// The cast gives null both for a null window and for one of another form class, so a null result
// can mean either.
template <class Form>
Form* Find(Manage::WindowKind kind) {
    return dynamic_cast<Form*>(Manage::Window(kind));
}

// visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
// list itself. Unlike SelectPosition, this sends real mouse events.
void ClickRow(TKivoListBox* list, int position) {
    const QRect row = list->visualRect(list->Model()->index(position));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
}

// An identification through the windows, each opened by its opener as the menus do.
class IdentificationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Manage::SetShell(&shell_);
        testkeys::TinyKey key;
        // A record reads name/common name|image>notes: Abies has a picture and notes, Picea a
        // picture alone and Larix notes alone.
        key.taxa = {"Abies/Fir|abal>abal.txt", "Picea|pcab", "Larix>larix.txt"};
        key.states = {"Needles", "Cones erect", "Deciduous", "Scales"};
        // Rows are states and columns are taxa: the second row says that Cones erect holds for
        // Abies and for neither of the others.
        key.rows = {"+++", "+--", "--+", "---"};
        OpenKey(key);
    }
    void TearDown() override {
        // Manage holds a pointer to a member of the fixture, so it is taken back before the
        // fixture is destroyed.
        Manage::SetShell(nullptr);
        UiTest::TearDown();
    }
    RecordingShell shell_;
};

TEST_F(IdentificationTest, ScoreWindowCyclesAndOtherWindowsFollow) {
    Manage::ShowCharScore();
    Manage::ShowCharActive();
    auto* score = Find<TCharScore>(Manage::WindowKind::CharScore);
    auto* active = Find<TCharActive>(Manage::WindowKind::CharActive);
    ASSERT_TRUE(score && active);
    ASSERT_EQ(score->KivoListBox->Count(), 4);

    score->PresentButton->click();
    EXPECT_EQ(Util::ScoreCode(0), Util::scNone) << "nothing selected: nothing scored";

    score->KivoListBox->SelectPosition(1);
    const QPoint row =
        score->KivoListBox->visualRect(score->KivoListBox->Model()->index(1)).center();
    // Starting unscored, three double clicks go through present and absent back to unscored, so
    // the last line has a blank where the mark stood.
    const char* marks[] = {"  +Cones erect", "  -Cones erect", "   Cones erect"};
    for (const char* line : marks) {
        QTest::mouseDClick(score->KivoListBox->viewport(), Qt::LeftButton, {}, row);
        EXPECT_EQ(score->KivoListBox->LineAt(1), line);
        EXPECT_EQ(score->KivoListBox->SelectedIndic(), 1) << "the Score window keeps its selection";
    }
    // The cycle is back at unscored here, so one Enter gives present and leaves exactly one state
    // for the Active window to list.
    QTest::keyClick(score->KivoListBox, Qt::Key_Return);
    EXPECT_EQ(Util::ScoreCode(1), Util::scPresent) << "Enter cycles as a double click does";
    ASSERT_EQ(active->KivoListBox->Count(), 1);

    active->KivoListBox->SelectPosition(0);
    active->ClearButton->click();
    EXPECT_EQ(active->KivoListBox->Count(), 0) << "cleared: gone from the Active window at once";
}

TEST_F(IdentificationTest, OrButtonsFollowTheOpenGroup) {
    Manage::ShowCharScore();
    Manage::ShowCharActive();
    Manage::ShowCharHistory();
    auto* score = Find<TCharScore>(Manage::WindowKind::CharScore);
    auto* active = Find<TCharActive>(Manage::WindowKind::CharActive);
    auto* history = Find<TCharHistory>(Manage::WindowKind::CharHistory);
    // One click in the Score window opens the group; the Active and History windows must change
    // without being touched.
    score->OrButton->click();
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (TCharStateForm* form :
         {static_cast<TCharStateForm*>(score), static_cast<TCharStateForm*>(active),
          static_cast<TCharStateForm*>(history)}) {
        EXPECT_EQ(form->OrButton->text(), "End &Or");
        EXPECT_EQ(form->OrButton->toolTip(),
                  "End selection of character states to \"Or\" together");
    }
    // Resetting the key ends the group although no Or button is clicked.
    Manage::ResetKey();
    EXPECT_EQ(history->OrButton->text(), "Begin &Or");
    EXPECT_EQ(active->OrButton->toolTip(),
              "Begin selection of character states to \"Or\" together");
}

TEST_F(IdentificationTest, TheLastMatchingTaxonComesUpUnlessAnOrIsOpen) {
    Manage::ShowCharScore();
    auto* score = Find<TCharScore>(Manage::WindowKind::CharScore);
    // With the group open, Cones erect (+--) narrows the preview to Abies, yet the window of
    // matching taxa must not come up.
    Manage::ToggleOr();
    score->KivoListBox->SelectPosition(1);
    score->PresentButton->click();  // only Abies in the preview
    EXPECT_FALSE(Manage::IsOpen(Manage::WindowKind::TaxMatch));
    Manage::ToggleOr();
    // Needles (+++) excludes no taxon, so the single match still comes from Cones erect.
    score->KivoListBox->SelectPosition(0);
    score->PresentButton->click();
    auto* match = Find<TTaxMatch>(Manage::WindowKind::TaxMatch);
    ASSERT_NE(match, nullptr);
    ASSERT_EQ(match->KivoListBox->Count(), 1);
    EXPECT_EQ(match->KivoListBox->Item(0)->Index, 0);
}

TEST_F(IdentificationTest, NotesOpenANewWindowEachTime) {
    // The key names abal.txt, so finding ABAL.TXT shows that the lookup ignores case. The CR LF
    // pairs come back as plain line breaks, and the one at the end adds no empty line.
    testkeys::WriteFile(dir_.file("ABAL.TXT"), "Silver fir\r\nof the mountains\r\n");
    Manage::ShowMatchingTaxa();
    auto* match = Find<TTaxMatch>(Manage::WindowKind::TaxMatch);
    ClickRow(match->KivoListBox, 0);
    match->NotesButton->click();
    auto* first = Find<TTextForm>(Manage::WindowKind::TextForm);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "Notes:  Abies");
    EXPECT_EQ(first->Memo1->toPlainText(), "Silver fir\nof the mountains");
    // Manage::Window answers with the newer form from here on, so the first one can be reached
    // only through the pointer kept above.
    match->NotesButton->click();
    auto* second = Find<TTextForm>(Manage::WindowKind::TextForm);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->isVisible());

    // A notes file that cannot be read opens no window.
    ::mkdir(dir_.file("larix.txt").c_str(), 0700);
    // The directory bears the name of Larix's notes file, so the name is found but reading it
    // fails, even for a user with full rights.
    ClickRow(match->KivoListBox, 2);
    match->NotesButton->click();
    EXPECT_EQ(Find<TTextForm>(Manage::WindowKind::TextForm), second);
    // One box in all: the two notes windows that did open showed none.
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Error);
}

TEST_F(IdentificationTest, TheOpenImageWindowFollowsTheSelection) {
    // The sides are swapped between the two pictures, so the size alone tells which one is loaded.
    testkeys::WriteFile(dir_.file("ABAL.JPG"), EncodeTestJpeg(20, 10));
    testkeys::WriteFile(dir_.file("PCAB.JPG"), EncodeTestJpeg(10, 20));
    Manage::ShowMatchingTaxa();
    auto* match = Find<TTaxMatch>(Manage::WindowKind::TaxMatch);
    ClickRow(match->KivoListBox, 0);
    EXPECT_FALSE(Manage::IsOpen(Manage::WindowKind::ImageForm)) << "only the button opens it";
    match->ImageButton->click();
    auto* image = Find<TImageForm>(Manage::WindowKind::ImageForm);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->windowTitle(), "Abies");
    EXPECT_EQ(image->PictureSize(), QSize(20, 10));
    ClickRow(match->KivoListBox, 1);
    EXPECT_EQ(Find<TImageForm>(Manage::WindowKind::ImageForm), image) << "the same window";
    EXPECT_EQ(image->windowTitle(), "Picea");
    EXPECT_EQ(image->PictureSize(), QSize(10, 20));
    ClickRow(match->KivoListBox, 2);  // no picture: the window stays as it is
    EXPECT_EQ(image->windowTitle(), "Picea");
    // Larix has notes but no picture, and the two buttons are set independently.
    EXPECT_FALSE(match->ImageButton->isEnabled());
    EXPECT_TRUE(match->NotesButton->isEnabled());
}

TEST_F(IdentificationTest, RankedTaxaOpenMismatchesAndPictureSeries) {
    // The mixed case and the missing 03 try out the search for a series. The header bytes are
    // enough because the shell here only records the path.
    for (const char* name : {"abal01.gif", "ABAL02.GIF", "abal04.gif"})
        testkeys::WriteFile(dir_.file(name), "GIF89a");
    Manage::ScoreAndRefresh(2, Util::srAbsent);  // Larix mismatches
    Manage::ShowMismatchedTaxa();
    auto* ranked = Find<TTaxMismatch>(Manage::WindowKind::TaxMismatch);
    // Deciduous (--+) scored absent contradicts Larix once and the others not at all. The ranked
    // list still holds all three, with Larix last.
    ASSERT_EQ(ranked->KivoListBox->Count(), 3);
    EXPECT_EQ(ranked->KivoListBox->LineAt(2), "(1) > Larix");
    ClickRow(ranked->KivoListBox, 2);
    auto* miss = Find<TCharStateForm>(Manage::WindowKind::CharMiss);
    ASSERT_NE(miss, nullptr) << "a single click opens the mismatched states";
    EXPECT_EQ(miss->windowTitle(), "Mismatched States:  Larix");
    EXPECT_EQ(miss->KivoListBox->Count(), 1);
    // The same window is refilled, so the pointer taken earlier stays in use; Abies has no
    // mismatch and its list is empty.
    ClickRow(ranked->KivoListBox, 0);
    EXPECT_EQ(miss->windowTitle(), "Mismatched States:  Abies");
    EXPECT_EQ(miss->KivoListBox->Count(), 0);

    ranked->ImageButton->click();
    ASSERT_EQ(shell_.opened.size(), 2u) << "01 and 02; 04 follows a gap";
    // The recorded paths carry the file names as they are on disk, not as the key writes them.
    EXPECT_EQ(shell_.opened[0], dir_.file("abal01.gif"));
    EXPECT_EQ(shell_.opened[1], dir_.file("ABAL02.GIF"));

    ClickRow(ranked->KivoListBox, 1);  // Picea: pcab, no GIF
    ranked->ImageButton->click();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    // The message names the first number of the series, and nothing further reaches the shell.
    EXPECT_EQ(dialogs_.shown()[0].text, "Sorry, the image file \"pcab01.GIF\" could not be found.");
    EXPECT_EQ(shell_.opened.size(), 2u);
}

}  // namespace
