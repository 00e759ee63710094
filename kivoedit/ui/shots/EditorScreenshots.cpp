// Opens a key in the editor and saves a picture of the screen for each page, for the user
// guide. Run it on an X display (./kivo edit-screenshots starts one under Xvfb).
//   kivoedit-screenshots KEY.DES OUTPUT_FOLDER [LARGE_KEY.DES]
// With a large key (a generated one of 1200 x 1200), its Numeric characters page is shot too,
// with 500 numeric characters of generated values.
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
#include "kivoedit/ui/NumericPage.h"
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

keyformat::NumericValue Value(const std::string& text, keyformat::NumericKind kind) {
    return keyformat::ParseNumericValue(text, kind).value.value_or(keyformat::NumericValue());
}

// A few measurements of the sample trees, for a key that has no numeric characters yet.
void AddSampleMeasurements(kivoedit::KeyDocument& document) {
    using keyformat::NumericKind;
    const keyformat::NumericCharacter characters[] = {
        {"Height", "m", NumericKind::Real},
        {"Leaf or needle length", "cm", NumericKind::Real},
        {"Needles per bundle", "", NumericKind::Integer},
        {"Petals", "", NumericKind::Integer}};
    // Taxon by taxon in key order; a missing line is unknown.
    const char* const rows[][4] = {
        {"(25-)30-50(-65)", "1.5-3", "-", "-"},
        {"30-50(-60)", "1-2.5", "-", "-"},
        {"25-40(-50)", "1-3", "-", "-"},
        {"40-60(-100)", "2-3.5", "-", "-"},
        {"20-40", "3-7", "2", "-"},
        {"20-40(-50)", "8-15", "2", "-"},
        {"10-25", "5-9", "5", "-"},
        {"1-3(-20)", "3-8", "2", "-"},
        {"10-20", "1-3", "-", "-"},
        {"(0.5-)1-6(-10)", "1-1.5", "-", "-"},
        {"25-40", "5-10", "-", "-"},
        {"15-25", "5-10", "-", "-"},
        {"20-40", "7-14", "-", "-"},
        {"20-40", "8-12", "-", "-"},
        {"20-30(-35)", "10-25", "-", "-"},
        {"15-25(-30)", "3-7", "-", "-"},
        {"20-25", "4-10", "-", "-"},
        {"3-6(-8)", "6-12", "-", "-"},
        {"25-35", "10-20", "-", ""},
        {"20-30", "10-18", "-", "5"},
        {"", "5-10", "-", "5"},
        {"20-35(-40)", "20-35", "-", "-"},
        {"20-30", "3-8", "-", "5"},
        {"30-40", "6-12", "-", "5"},
    };
    for (int c = 0; c < 4; ++c) document.InsertNumericCharacter(c, characters[c]);
    const int taxa = std::min<int>(document.TaxonCount(), std::size(rows));
    kivoedit::NumericBlock block;
    block.rect = {0, 0, 4, taxa};
    for (int t = 0; t < taxa; ++t) {
        for (int c = 0; c < 4; ++c) block.values.push_back(Value(rows[t][c], characters[c].kind));
    }
    document.SetNumericValues(std::move(block), "Paste");
}

// `count` numeric characters of generated values, a fifth of them unknown.
void AddGeneratedMeasurements(kivoedit::KeyDocument& document, int count) {
    keyformat::NumericData numeric;
    unsigned seed = 7;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int c = 0; c < count; ++c) {
        const auto kind =
            c % 3 == 0 ? keyformat::NumericKind::Integer : keyformat::NumericKind::Real;
        numeric.characters.push_back({"Measure " + std::to_string(c + 1), c % 2 ? "mm" : "", kind});
        std::vector<keyformat::NumericValue> values;
        for (int t = 0; t < document.TaxonCount(); ++t) {
            const unsigned low = next() % 40, width = next() % 20;
            if (next() % 5 == 0) {
                values.emplace_back();
                continue;
            }
            const std::string text = kind == keyformat::NumericKind::Integer
                                         ? std::to_string(low) + "-" + std::to_string(low + width)
                                         : std::to_string(low) + "." + std::to_string(next() % 10) +
                                               "-" + std::to_string(low + width + 1);
            values.push_back(Value(text, kind));
        }
        numeric.values.push_back(std::move(values));
    }
    document.ResetNumeric(std::move(numeric));
}

// The Numeric characters page of a generated key of 1200 x 1200 with 500 numeric characters,
// at 1024 x 768: the grid draws only the cells in view.
bool ShootLargeKey(const std::string& path, const QString& out,
                   platform::ScriptedDialogs& dialogs) {
    auto window = std::make_unique<TfrmKivoEditMain>();
    window->move(40, 30);
    window->resize(1024, 768);
    window->show();
    QMetaObject::invokeMethod(window->findChild<QTimer*>("timerAboutBox"), "timeout");
    dialogs.QueueOpenFile(path);
    window->DoFileCommand(fcOpen);
    if (!window->KeyIsOpen()) return false;
    AddGeneratedMeasurements(window->Document(), 500);
    window->pages().control->setCurrentWidget(window->pages().numeric);
    window->pages().numeric->SetCurrent(250, 600);
    const bool ok = Shoot(*window, out + "kivoedit-numeric-large.png");
    dialogs.QueueAnswer(platform::Answer::No);
    window->DoFileCommand(fcClose);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::SetDesktopIdentity(KIVO_DESKTOP_ID);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: kivoedit-screenshots KEY.DES OUTPUT_FOLDER [LARGE_KEY.DES]\n");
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

    // The numeric characters, with a value typed that does not read: refused with the reason.
    if (window->Document().NumericCount() == 0) AddSampleMeasurements(window->Document());
    window->pages().control->setCurrentWidget(window->pages().numeric);
    NumericPage* numeric = window->pages().numeric;
    numeric->SetCurrent(1, 20);
    numeric->Grid()->setFocus();
    QTest::keyClicks(numeric->Grid(), "1");
    for (QLineEdit* box : numeric->Grid()->findChildren<QLineEdit*>("NumericCellEditor")) {
        if (!box->isVisible()) continue;
        QTest::keyClicks(box, "2-5");
        QTest::keyClick(box, Qt::Key_Return);
    }
    ok = Shoot(*window, out + "kivoedit-numeric.png") && ok;
    QTest::keyClick(numeric->Grid(), Qt::Key_Escape);
    for (QLineEdit* box : numeric->Grid()->findChildren<QLineEdit*>("NumericCellEditor"))
        if (box->isVisible()) QTest::keyClick(box, Qt::Key_Escape);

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
    if (argc == 4) ok = ShootLargeKey(argv[3], out, dialogs) && ok;
    return ok ? 0 : 1;
}
