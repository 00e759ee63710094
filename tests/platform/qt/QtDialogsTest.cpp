// Where the Qt file dialogs start: the folder asked for, else the folder of the last file
// chosen, else the default folder; each real dialog is answered from its own event loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "platform/qt/QtDialogs.h"
#include "tests/support/TestKeys.h"

namespace {

// Answers the next file dialog as soon as it is shown, after noting the folder it starts in.
void AnswerNextFileDialog(QString* startedIn, const QString& choose) {
    QTimer::singleShot(0, [startedIn, choose] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return AnswerNextFileDialog(startedIn, choose);
        *startedIn = dialog->directory().absolutePath();
        if (choose.isEmpty()) return dialog->reject();
        dialog->selectFile(choose);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog checks the choice first
    });
}

std::string Folder(const std::string& path) {
    return QDir(QString::fromStdString(path)).absolutePath().toStdString();
}

TEST(QtDialogsTest, FileDialogsStartWhereAskedElseWhereTheLastFileWasChosen) {
    testkeys::TempDir documents, keys, asked;
    testkeys::WriteFile(keys.file("oak.des"), "Oaks\r\n");
    platform::QtDialogs dialogs;
    dialogs.setDefaultFolder(documents.folder());
    platform::FileDialogRequest request;
    QString startedIn;

    AnswerNextFileDialog(&startedIn, QString::fromStdString(keys.file("oak.des")));
    EXPECT_EQ(dialogs.OpenFile(request), keys.file("oak.des"));
    EXPECT_EQ(startedIn.toStdString(), Folder(documents.folder()));

    AnswerNextFileDialog(&startedIn, {});
    EXPECT_EQ(dialogs.SaveFile(request), std::nullopt);
    EXPECT_EQ(startedIn.toStdString(), Folder(keys.folder()));

    request.initialPath = asked.folder();
    AnswerNextFileDialog(&startedIn, {});
    EXPECT_EQ(dialogs.OpenFile(request), std::nullopt);
    EXPECT_EQ(startedIn.toStdString(), Folder(asked.folder()));
}

// Answers the next message box: ticks its check box when asked, then presses `button`; notes
// the check box's caption ("" when it has none).
void AnswerNextMessageBox(QString* checkBoxText, bool tick, QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return AnswerNextMessageBox(checkBoxText, tick, button);
        *checkBoxText = box->checkBox() != nullptr ? box->checkBox()->text() : QString();
        if (tick && box->checkBox() != nullptr) box->checkBox()->setChecked(true);
        box->button(button)->click();
    });
}

TEST(QtDialogsTest, AMessageWithACheckBoxShowsItAndTellsWhetherItWasTicked) {
    platform::QtDialogs dialogs;
    const struct {
        bool tick;
        QMessageBox::StandardButton press;
        platform::Answer answer;
    } cases[] = {{true, QMessageBox::Yes, platform::Answer::Yes},
                 {false, QMessageBox::No, platform::Answer::No}};
    for (const auto& c : cases) {
        QString caption;
        bool checked = !c.tick;
        AnswerNextMessageBox(&caption, c.tick, c.press);
        EXPECT_EQ(dialogs.MessageWithCheckBox(platform::MessageKind::Warning, "Go on?",
                                              platform::MessageButtons::YesNo, "Don't ask again",
                                              checked),
                  c.answer);
        EXPECT_EQ(caption, "Don't ask again");
        EXPECT_EQ(checked, c.tick);
    }
    QString caption = "unset";
    AnswerNextMessageBox(&caption, true, QMessageBox::Ok);
    EXPECT_EQ(
        dialogs.Message(platform::MessageKind::Information, "Done.", platform::MessageButtons::Ok),
        platform::Answer::Ok);
    EXPECT_EQ(caption, "") << "a plain message has no check box";
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // also when the tests are listed at build time
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
