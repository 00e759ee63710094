#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "kivoedit/ui/FAbout.h"
#include "kivoedit/ui/FCopyright.h"
#include "kivoedit/ui/FNewKeyDialog.h"
#include "kivoedit/ui/FOneMoment.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

struct KeyCase {
    const char* name;
    const char* text;
    char16_t typed;
    bool accepted;
};

class NewKeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NewKeyFilter, JudgesTheTypedCharacterAgainstTheWholeBox) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(TfrmNewKeyDialog::EditKeyPress(QString(c.text), QChar(c.typed)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewKeyFilter,
                         ::testing::Values(KeyCase{"ZeroIntoEmptyBox", "", u'0', false},
                                           KeyCase{"DigitIntoEmptyBox", "", u'1', true},
                                           KeyCase{"ZeroAfterADigit", "1", u'0', true},
                                           KeyCase{"ThirdDigit", "99", u'9', true},
                                           KeyCase{"FourthDigit", "100", u'5', false},
                                           KeyCase{"BackspaceInFullBox", "999", u'\b', true},
                                           KeyCase{"BackspaceInEmptyBox", "", u'\b', true},
                                           KeyCase{"Letter", "1", u'a', false},
                                           KeyCase{"Minus", "", u'-', false},
                                           KeyCase{"ArabicIndicDigit", "", u'\u0663', false}),
                         [](const auto& info) { return std::string(info.param.name); });

class NewKeyDialogTest : public EditorFixture {};

TEST_F(NewKeyDialogTest, TypedKeysPassTheFilter) {
    frmNewKeyDialog->show();
    QTest::keyClicks(frmNewKeyDialog->Edit1, "0105");
    EXPECT_EQ(frmNewKeyDialog->Edit1->text(), "105");
    QTest::keyClicks(frmNewKeyDialog->Edit2, "x12");
    EXPECT_EQ(frmNewKeyDialog->Edit2->text(), "12");
}

TEST_F(NewKeyDialogTest, OkNeedsBothNumbersAndCancelAlwaysCloses) {
    const std::string message = "Enter number of taxa and characters or press \"Cancel\".";
    frmNewKeyDialog->show();
    frmNewKeyDialog->Edit1->setText("12");
    frmNewKeyDialog->butOK->click();
    EXPECT_TRUE(frmNewKeyDialog->isVisible());
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{message});
    EXPECT_EQ(frmNewKeyDialog->NumTaxa, 0);

    frmNewKeyDialog->Edit2->setText("7");
    frmNewKeyDialog->butOK->click();
    EXPECT_FALSE(frmNewKeyDialog->isVisible());
    EXPECT_EQ(frmNewKeyDialog->result(), QDialog::Accepted);
    EXPECT_EQ(frmNewKeyDialog->NumTaxa, 12);
    EXPECT_EQ(frmNewKeyDialog->NumChars, 7);

    // Shown again, it starts afresh: empty boxes are refused again.
    dialogs.Clear();
    frmNewKeyDialog->show();
    EXPECT_TRUE(frmNewKeyDialog->Edit1->text().isEmpty());
    EXPECT_EQ(frmNewKeyDialog->NumTaxa, 0);
    frmNewKeyDialog->butOK->click();
    EXPECT_TRUE(frmNewKeyDialog->isVisible());
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{message});

    // A 0 left in a box keeps the dialog open without a message.
    dialogs.Clear();
    frmNewKeyDialog->Edit1->setText("0");
    frmNewKeyDialog->Edit2->setText("5");
    frmNewKeyDialog->butOK->click();
    EXPECT_TRUE(frmNewKeyDialog->isVisible());
    EXPECT_TRUE(dialogs.texts().empty());

    frmNewKeyDialog->butCancel->click();
    EXPECT_FALSE(frmNewKeyDialog->isVisible());
    EXPECT_EQ(frmNewKeyDialog->result(), QDialog::Rejected);

    frmNewKeyDialog->show();
    frmNewKeyDialog->Edit1->setText("3");
    frmNewKeyDialog->close();  // the close box
    EXPECT_FALSE(frmNewKeyDialog->isVisible());
    EXPECT_EQ(frmNewKeyDialog->result(), QDialog::Rejected);
}

TEST_F(NewKeyDialogTest, CancelOfNewLeavesTheWindowWithoutAKey) {
    QTimer::singleShot(0, frmNewKeyDialog, [] {
        frmNewKeyDialog->Edit1->setText("4");
        frmNewKeyDialog->butCancel->click();
    });
    window().DoFileCommand(fcNew);
    EXPECT_FALSE(window().KeyIsOpen());
}

class SmallFormsTest : public EditorFixture {};

TEST_F(SmallFormsTest, StartUpTimerClosesTheAboutBoxOnce) {
    EXPECT_TRUE(window().timerAboutBox->isActive());
    EXPECT_EQ(window().timerAboutBox->interval(), 3000);
    window().show();
    EXPECT_TRUE(frmAboutBox->isVisible());
    window().timerAboutBoxTimer();
    EXPECT_FALSE(frmAboutBox->isVisible());
    EXPECT_FALSE(window().timerAboutBox->isActive());

    window().MenuAboutClick();
    EXPECT_TRUE(frmAboutBox->isVisible());
    EXPECT_FALSE(frmAboutBox->KivoIcon->pixmap().isNull());
    frmAboutBox->OKButton->click();
    EXPECT_FALSE(frmAboutBox->isVisible());
}

TEST_F(SmallFormsTest, OneMomentWindowCannotBeClosedByTheUser) {
    frmOneMoment->show();
    frmOneMoment->close();
    QTest::keyClick(frmOneMoment, Qt::Key_Escape);
    EXPECT_TRUE(frmOneMoment->isVisible());
    EXPECT_EQ(frmOneMoment->Gauge->maximum(), 100);
    frmOneMoment->hide();
}

TEST_F(SmallFormsTest, NoticeShowsNoTextCursor) {
    window().Copyright1Click();
    ASSERT_TRUE(frmCopyright->isVisible());
    EXPECT_EQ(TfrmCopyright::NoticeLines().size(), 20u);
    QTest::mouseClick(frmCopyright->Memo1->viewport(), Qt::LeftButton);
    EXPECT_EQ(frmCopyright->Memo1->cursorWidth(), 0);
    EXPECT_TRUE(frmCopyright->Memo1->isReadOnly());
}

}  // namespace
