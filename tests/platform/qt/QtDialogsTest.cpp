// Where the Qt file dialogs start: the folder asked for, else the folder of the last file
// chosen, else the default folder; each real dialog is answered from its own event loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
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

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // also when the tests are listed at build time
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
