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
    window().NewKeyDialog->show();
    QTest::keyClicks(window().NewKeyDialog->Edit1, "0105");
    EXPECT_EQ(window().NewKeyDialog->Edit1->text(), "105");
    QTest::keyClicks(window().NewKeyDialog->Edit2, "x12");
    EXPECT_EQ(window().NewKeyDialog->Edit2->text(), "12");
}

TEST_F(NewKeyDialogTest, OkNeedsBothNumbersAndCancelAlwaysCloses) {
    const std::string message = "Enter number of taxa and characters or press \"Cancel\".";
    window().NewKeyDialog->show();
    window().NewKeyDialog->Edit1->setText("12");
    window().NewKeyDialog->butOK->click();
    EXPECT_TRUE(window().NewKeyDialog->isVisible());
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{message});
    EXPECT_EQ(window().NewKeyDialog->NumTaxa, 0);

    window().NewKeyDialog->Edit2->setText("7");
    window().NewKeyDialog->butOK->click();
    EXPECT_FALSE(window().NewKeyDialog->isVisible());
    EXPECT_EQ(window().NewKeyDialog->result(), QDialog::Accepted);
    EXPECT_EQ(window().NewKeyDialog->NumTaxa, 12);
    EXPECT_EQ(window().NewKeyDialog->NumChars, 7);

    // Shown again, it starts afresh: empty boxes are refused again.
    dialogs.Clear();
    window().NewKeyDialog->show();
    EXPECT_TRUE(window().NewKeyDialog->Edit1->text().isEmpty());
    EXPECT_EQ(window().NewKeyDialog->NumTaxa, 0);
    window().NewKeyDialog->butOK->click();
    EXPECT_TRUE(window().NewKeyDialog->isVisible());
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{message});

    // A 0 left in a box keeps the dialog open without a message.
    dialogs.Clear();
    window().NewKeyDialog->Edit1->setText("0");
    window().NewKeyDialog->Edit2->setText("5");
    window().NewKeyDialog->butOK->click();
    EXPECT_TRUE(window().NewKeyDialog->isVisible());
    EXPECT_TRUE(dialogs.texts().empty());

    window().NewKeyDialog->butCancel->click();
    EXPECT_FALSE(window().NewKeyDialog->isVisible());
    EXPECT_EQ(window().NewKeyDialog->result(), QDialog::Rejected);

    window().NewKeyDialog->show();
    window().NewKeyDialog->Edit1->setText("3");
    window().NewKeyDialog->close();  // the close box
    EXPECT_FALSE(window().NewKeyDialog->isVisible());
    EXPECT_EQ(window().NewKeyDialog->result(), QDialog::Rejected);
}

TEST_F(NewKeyDialogTest, CancelOfNewLeavesTheWindowWithoutAKey) {
    TfrmNewKeyDialog* dialog = window().NewKeyDialog;
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->Edit1->setText("4");
        dialog->butCancel->click();
    });
    window().DoFileCommand(fcNew);
    EXPECT_FALSE(window().KeyIsOpen());
}

class SmallFormsTest : public EditorFixture {};

TEST_F(SmallFormsTest, StartUpTimerClosesTheAboutBoxOnce) {
    EXPECT_TRUE(window().timerAboutBox->isActive());
    EXPECT_EQ(window().timerAboutBox->interval(), 3000);
    window().show();
    EXPECT_TRUE(window().AboutBox->isVisible());
    window().timerAboutBoxTimer();
    EXPECT_FALSE(window().AboutBox->isVisible());
    EXPECT_FALSE(window().timerAboutBox->isActive());

    window().MenuAboutClick();
    EXPECT_TRUE(window().AboutBox->isVisible());
    EXPECT_FALSE(window().AboutBox->KivoIcon->pixmap().isNull());
    window().AboutBox->OKButton->click();
    EXPECT_FALSE(window().AboutBox->isVisible());
}

TEST_F(SmallFormsTest, OneMomentWindowCannotBeClosedByTheUser) {
    window().OneMoment->show();
    window().OneMoment->close();
    QTest::keyClick(window().OneMoment, Qt::Key_Escape);
    EXPECT_TRUE(window().OneMoment->isVisible());
    EXPECT_EQ(window().OneMoment->Gauge->maximum(), 100);
    window().OneMoment->hide();
}

TEST_F(SmallFormsTest, NoticeShowsNoTextCursor) {
    window().Copyright1Click();
    ASSERT_TRUE(window().CopyrightBox->isVisible());
    EXPECT_EQ(TfrmCopyright::NoticeLines().size(), 20u);
    QTest::mouseClick(window().CopyrightBox->Memo1->viewport(), Qt::LeftButton);
    EXPECT_EQ(window().CopyrightBox->Memo1->cursorWidth(), 0);
    EXPECT_TRUE(window().CopyrightBox->Memo1->isReadOnly());
}

}  // namespace
