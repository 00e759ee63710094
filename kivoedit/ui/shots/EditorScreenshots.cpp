// Opens a key in the editor and saves a picture of the screen for each page, for the user
// guide. Run it on an X display (./kivo edit-screenshots starts one under Xvfb).
//   kivoedit-screenshots KEY.DES OUTPUT_FOLDER
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FAbout.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/FindBar.h"
#include "kivoedit/ui/ImportReportWindow.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/KeyCheckWindow.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/DesktopIdentity.h"

namespace {

void Settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

bool Shoot(QWidget& window, const QString& path) {
    Settle();
    const QRect frame = window.frameGeometry().adjusted(-8, -8, 8, 8);
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(),
                                                                frame.width(), frame.height());
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::SetDesktopIdentity(KIVO_DESKTOP_ID);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kivoedit-screenshots KEY.DES OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";
    platform::ScriptedDialogs dialogs;
    auto owned = std::make_unique<TfrmKivoEditMain>();
    TfrmKivoEditMain* window = owned.get();
    window->move(60, 40);
    window->show();
    QMetaObject::invokeMethod(window->findChild<QTimer*>("timerAboutBox"), "timeout");
    dialogs.QueueOpenFile(std::string(argv[1]));
    window->DoFileCommand(fcOpen);
    if (!window->KeyIsOpen()) {
        std::fprintf(stderr, "the key did not open\n");
        return 1;
    }
    bool ok = Shoot(*window, out + "kivoedit-title.png");

    window->pages().control->setCurrentWidget(window->pages().taxa);
    window->pages().taxa->EditButton->click();
    window->pages().taxa->Tree->setCurrentItem(window->pages().taxa->Tree->Root()->child(3));
    ok = Shoot(*window, out + "kivoedit-taxa.png") && ok;

    // What a name with separators will mean, a notes file that is not there marked.
    const QString name = window->pages().taxa->Edit->text();
    window->pages().taxa->Edit->setText("Anemone nemorosa\\wood </script> anemone");
    ok = Shoot(*window, out + "kivoedit-name-meaning.png") && ok;
    window->pages().taxa->Edit->setText(name);

    window->pages().control->setCurrentWidget(window->pages().states);
    ok = Shoot(*window, out + "kivoedit-states.png") && ok;

    window->pages().control->setCurrentWidget(window->pages().data);
    window->pages().data->SetGridCurrent(4, 2);
    window->pages().data->DataGrid->setFocus();
    const QRect cell = window->pages().data->DataGrid->visualRect(
        window->pages().data->DataGrid->model()->index(5, 8));
    QMouseEvent move(
        QEvent::MouseMove, QPointF(cell.center()),
        window->pages().data->DataGrid->viewport()->mapToGlobal(QPointF(cell.center())),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->pages().data->DataGrid->viewport(), &move);
    ok = Shoot(*window, out + "kivoedit-data.png") && ok;

    window->pages().data->HideHint();  // the tooltip goes after a short delay
    QTest::qWait(800);
    window->pages().control->setCurrentWidget(window->pages().index);
    window->pages().index->Choose(2, 1);
    window->pages().index->ButtonTable->setFocus();
    ok = Shoot(*window, out + "kivoedit-index.png") && ok;

    // A block pasted from a spreadsheet, selected; then the Edit menu that can take it back.
    window->pages().control->setCurrentWidget(window->pages().data);
    QGuiApplication::clipboard()->setText("+\t-\t*\n-\t+\t?\n+\t+\t-\n");
    window->pages().data->SetGridCurrent(3, 2);
    window->action("EditPaste")->trigger();
    window->pages().data->DataGrid->setFocus();
    ok = Shoot(*window, out + "kivoedit-paste.png") && ok;
    if (auto* edit = window->menuBar()->findChild<QMenu*>("Edit1")) {
        const QRect title = window->menuBar()->actionGeometry(edit->menuAction());
        edit->popup(window->menuBar()->mapToGlobal(title.bottomLeft()));
        ok = Shoot(*window, out + "kivoedit-undo.png") && ok;
        edit->hide();
    }
    window->action("EditUndo")->trigger();

    // Find on the Taxa page: every typed word, in any order.
    window->pages().control->setCurrentWidget(window->pages().taxa);
    window->action("EditFind")->trigger();
    window->findChild<FindBar*>()->Edit()->setText("pine sw");
    ok = Shoot(*window, out + "kivoedit-find.png") && ok;
    window->findChild<FindBar*>()->hide();

    // The key check, after two slips an author might make: a name given twice, a cell emptied.
    kivoedit::KeyDocument& document = window->Document();
    document.SetItemText(kivoedit::KeySide::Taxa, 4, document.TaxonText(1));
    document.SetCell(2, 3, "");
    window->action("MenuCheckKey")->trigger();
    window->CheckWindow()->move(window->x() + 60, window->y() + 160);
    ok = Shoot(*window->CheckWindow(), out + "kivoedit-check.png") && ok;
    window->CheckWindow()->close();

    window->action("MenuAbout")->trigger();
    ok = Shoot(*window, out + "kivoedit-about.png") && ok;

    // A DELTA data set with faults: the import report beside the new key. The sample key,
    // changed above, is not saved.
    dialogs.QueueAnswer(platform::Answer::No);
    dialogs.QueueOpenFolder(std::string(KIVO_DELTA_EXAMPLE));
    window->action("MenuImportDelta")->trigger();
    if (window->ImportReport()) {
        window->ImportReport()->move(window->x() + 120, window->y() + 220);
        ok = Shoot(*window->ImportReport(), out + "kivoedit-import-report.png") && ok;
        window->ImportReport()->close();
    } else {
        ok = false;
    }

    dialogs.QueueAnswer(platform::Answer::No);
    window->DoFileCommand(fcClose);
    owned.reset();
    return ok ? 0 : 1;
}
