#include <gtest/gtest.h>

#include <QAction>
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
    window().findChild<TfrmNewKeyDialog*>()->show();
    QTest::keyClicks(window().findChild<TfrmNewKeyDialog*>()->Edit1, "0105");
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->Edit1->text(), "105");
    QTest::keyClicks(window().findChild<TfrmNewKeyDialog*>()->Edit2, "x12");
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->Edit2->text(), "12");
}

TEST_F(NewKeyDialogTest, OkNeedsBothNumbersAndCancelAlwaysCloses) {
    const std::string message = "Enter number of taxa and characters or press \"Cancel\".";
    window().findChild<TfrmNewKeyDialog*>()->show();
    window().findChild<TfrmNewKeyDialog*>()->Edit1->setText("12");
    window().findChild<TfrmNewKeyDialog*>()->butOK->click();
    EXPECT_TRUE(window().findChild<TfrmNewKeyDialog*>()->isVisible());
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{message});
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->NumTaxa, 0);

    window().findChild<TfrmNewKeyDialog*>()->Edit2->setText("7");
    window().findChild<TfrmNewKeyDialog*>()->butOK->click();
    EXPECT_FALSE(window().findChild<TfrmNewKeyDialog*>()->isVisible());
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->result(), QDialog::Accepted);
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->NumTaxa, 12);
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->NumChars, 7);

    // Shown again, it starts afresh: empty boxes are refused again.
    dialogs.Clear();
    window().findChild<TfrmNewKeyDialog*>()->show();
    EXPECT_TRUE(window().findChild<TfrmNewKeyDialog*>()->Edit1->text().isEmpty());
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->NumTaxa, 0);
    window().findChild<TfrmNewKeyDialog*>()->butOK->click();
    EXPECT_TRUE(window().findChild<TfrmNewKeyDialog*>()->isVisible());
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{message});

    // A 0 left in a box keeps the dialog open without a message.
    dialogs.Clear();
    window().findChild<TfrmNewKeyDialog*>()->Edit1->setText("0");
    window().findChild<TfrmNewKeyDialog*>()->Edit2->setText("5");
    window().findChild<TfrmNewKeyDialog*>()->butOK->click();
    EXPECT_TRUE(window().findChild<TfrmNewKeyDialog*>()->isVisible());
    EXPECT_TRUE(dialogs.texts().empty());

    window().findChild<TfrmNewKeyDialog*>()->butCancel->click();
    EXPECT_FALSE(window().findChild<TfrmNewKeyDialog*>()->isVisible());
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->result(), QDialog::Rejected);

    window().findChild<TfrmNewKeyDialog*>()->show();
    window().findChild<TfrmNewKeyDialog*>()->Edit1->setText("3");
    window().findChild<TfrmNewKeyDialog*>()->close();  // the close box
    EXPECT_FALSE(window().findChild<TfrmNewKeyDialog*>()->isVisible());
    EXPECT_EQ(window().findChild<TfrmNewKeyDialog*>()->result(), QDialog::Rejected);
}

TEST_F(NewKeyDialogTest, CancelOfNewLeavesTheWindowWithoutAKey) {
    TfrmNewKeyDialog* dialog = window().findChild<TfrmNewKeyDialog*>();
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->Edit1->setText("4");
        dialog->butCancel->click();
    });
    window().DoFileCommand(fcNew);
    EXPECT_FALSE(window().KeyIsOpen());
}

class SmallFormsTest : public EditorFixture {};

TEST_F(SmallFormsTest, StartUpTimerClosesTheAboutBoxOnce) {
    EXPECT_TRUE(window().findChild<QTimer*>("timerAboutBox")->isActive());
    EXPECT_EQ(window().findChild<QTimer*>("timerAboutBox")->interval(), 3000);
    window().show();
    EXPECT_TRUE(window().findChild<TfrmAboutBox*>()->isVisible());
    QMetaObject::invokeMethod(window().findChild<QTimer*>("timerAboutBox"), "timeout");
    EXPECT_FALSE(window().findChild<TfrmAboutBox*>()->isVisible());
    EXPECT_FALSE(window().findChild<QTimer*>("timerAboutBox")->isActive());

    window().action("MenuAbout")->trigger();
    EXPECT_TRUE(window().findChild<TfrmAboutBox*>()->isVisible());
    EXPECT_FALSE(window().findChild<TfrmAboutBox*>()->KivoIcon->pixmap().isNull());
    window().findChild<TfrmAboutBox*>()->OKButton->click();
    EXPECT_FALSE(window().findChild<TfrmAboutBox*>()->isVisible());
}

TEST_F(SmallFormsTest, OneMomentWindowCannotBeClosedByTheUser) {
    window().findChild<TfrmOneMoment*>()->show();
    window().findChild<TfrmOneMoment*>()->close();
    QTest::keyClick(window().findChild<TfrmOneMoment*>(), Qt::Key_Escape);
    EXPECT_TRUE(window().findChild<TfrmOneMoment*>()->isVisible());
    EXPECT_EQ(window().findChild<TfrmOneMoment*>()->Gauge->maximum(), 100);
    window().findChild<TfrmOneMoment*>()->hide();
}

TEST_F(SmallFormsTest, NoticeShowsNoTextCursor) {
    window().action("Copyright1")->trigger();
    ASSERT_TRUE(window().findChild<TfrmCopyright*>()->isVisible());
    EXPECT_EQ(TfrmCopyright::NoticeLines().size(), 20u);
    QTest::mouseClick(window().findChild<TfrmCopyright*>()->Memo1->viewport(), Qt::LeftButton);
    EXPECT_EQ(window().findChild<TfrmCopyright*>()->Memo1->cursorWidth(), 0);
    EXPECT_TRUE(window().findChild<TfrmCopyright*>()->Memo1->isReadOnly());
}

}  // namespace
