// Opens the sample key in KivoWin, scores a few states and saves a picture of the screen with
// the list windows, the index, a picture and a notes window, for the user guide. Run it on an
// X display (./kivo screenshots-win starts one under Xvfb).
//   kivowin-screenshots KEY.DES OUTPUT_FOLDER
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "keyformat/KeyWriter.h"
#include "keyformat/NumericFile.h"
#include "kivowin/engine/IniSettings.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/ui/CharStateForm.h"
#include "kivowin/ui/FMain.h"
#include "kivowin/ui/FTMatch.h"
#include "kivowin/ui/KivoList.h"
#include "kivowin/ui/ListFindBar.h"
#include "kivowin/ui/MeasurementsModel.h"
#include "kivowin/ui/MeasurementsWindow.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/DesktopIdentity.h"

namespace {

void Settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

bool Shoot(const QWidget& window, const QString& path) {
    Settle();
    // A child window's geometry is in its parent's coordinates; the grab needs the screen's.
    QRect frame = window.frameGeometry();
    if (!window.isWindow()) frame.moveTopLeft(window.parentWidget()->mapToGlobal(frame.topLeft()));
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(),
                                                                frame.width(), frame.height());
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

// The sub-window of a kind, for placing it.
QMdiSubWindow* Sub(Manage::WindowKind kind) {
    return dynamic_cast<QMdiSubWindow*>(Manage::Window(kind));
}

void Place(Manage::WindowKind kind, int x, int y, int w, int h) {
    if (QMdiSubWindow* window = Sub(kind)) window->setGeometry(x, y, w, h);
}

// Best, tolerance, find, compare and describe on a new identification of the same key.
bool ShootIdentificationTools(const TMainForm& main, const QString& out) {
    using Manage::WindowKind;
    Manage::CloseAllWindows();
    Manage::ResetKey();
    Manage::ScoreAndRefresh(6, Util::srPresent);  // evergreen
    Manage::ShowCharScore();
    Manage::ShowMatchingTaxa();
    Manage::ShowCharBest();
    Place(WindowKind::CharScore, 0, 0, 520, 420);
    Place(WindowKind::TaxMatch, 0, 420, 520, 370);
    Place(WindowKind::CharBest, 520, 0, 560, 520);
    bool ok = Shoot(main, out + "kivowin-best.png");

    // Needles in bundles of two and cones over 10 cm: with one error allowed the pines with
    // shorter cones still match.
    Manage::ScoreAndRefresh(18, Util::srPresent);
    Manage::ScoreAndRefresh(39, Util::srPresent);
    Manage::SetTolerance(1);
    ok = Shoot(main, out + "kivowin-tolerance.png") && ok;
    Manage::SetTolerance(0);

    auto* score = dynamic_cast<TCharStateForm*>(Manage::Window(WindowKind::CharScore));
    if (score != nullptr) {
        if (QMdiSubWindow* sub = Sub(WindowKind::CharScore))
            sub->mdiArea()->setActiveSubWindow(sub);
        score->FindBar->Open();
        QTest::keyClicks(score->FindBar->Field(), "cones hanging");
    }
    ok = Shoot(main, out + "kivowin-find.png") && ok;

    Manage::CloseAllWindows();
    Manage::ResetKey();
    Manage::ShowTaxonComparison(0, 1, "Abies alba, silver fir / Picea abies, Norway spruce");
    Place(WindowKind::CharCompare, 0, 0, 640, 560);
    ok = Shoot(main, out + "kivowin-compare.png") && ok;
    Manage::ShowTaxonDescription(0, "Abies alba, silver fir");
    Place(WindowKind::CharDescribe, 300, 80, 640, 700);
    ok = Shoot(main, out + "kivowin-describe.png") && ok;
    return ok;
}

// A copy of the key's files in `folder` whose index has columns of 14 units (84 pixels) in
// place of the key's own width.
bool WriteNarrowIndexCopy(const std::filesystem::path& des, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    const std::filesystem::path source = des.parent_path();
    const std::string base = des.stem().string();
    for (const char* extension : {".DES", ".TAX", ".CHR", ".DAT"}) {
        std::filesystem::copy_file(source / (base + extension),
                                   folder / ("TREES" + std::string(extension)), error);
        if (error) return false;
    }
    std::ifstream in(source / (base + ".IND"), std::ios::binary);
    std::string first;
    if (!in || !std::getline(in, first)) return false;
    std::istringstream numbers(first);
    int groups = 0;
    numbers >> groups;
    std::ofstream out(folder / "TREES.IND", std::ios::binary);
    out << groups << " 14 2\r\n" << in.rdbuf();
    return static_cast<bool>(out);
}

// A copy of the key's files in `folder` with numeric characters beside its states: the height
// of the tree, the length of its needles and of its leaves, for the 38 trees of the sample key
// in its order ("-" where the tree has no needles or no leaf blades).
bool WriteNumericCopy(const std::filesystem::path& des, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    const std::filesystem::path source = des.parent_path();
    const std::string base = des.stem().string();
    for (const char* extension : {".DES", ".TAX", ".CHR", ".DAT", ".IND"}) {
        std::filesystem::copy_file(source / (base + extension),
                                   folder / ("TREES" + std::string(extension)), error);
        if (error) return false;
    }
    const std::vector<std::string> height = {
        "30-50(-60)", "30-50(-60)", "25-40(-50)", "40-60(-100)", "15-35(-40)", "20-40(-50)",
        "10-25",      "1-3(-20)",   "10-20",      "1-5(-10)",    "25-40(-45)", "10-25",
        "25-35(-40)", "20-40",      "20-30(-35)", "15-25(-30)",  "20-25(-35)", "3-6(-8)",
        "20-30(-35)", "20-30",      "5-15(-20)",  "25-35(-40)",  "20-30(-38)", "25-35(-40)",
        "20-30(-40)", "10-20(-30)", "20-30(-35)", "10-25(-30)",  "3-10(-15)",  "5-15",
        "5-15(-20)",  "10-20(-25)", "15-25(-30)", "5-10",        "8-20",       "12-25(-30)",
        "20-30",      "10-25(-30)"};
    const std::vector<std::string> needles = {"15-30",  "10-25", "10-30", "20-35", "30-70",
                                              "80-150", "50-90", "30-80", "10-35", "8-20"};
    const std::vector<std::string> leaves = {
        "5-10", "5-10(-12)", "7-14", "8-12(-16)", "10-25", "3-7",   "4-10",
        "6-12", "8-16(-20)", "8-15", "4-8",       "20-35", "3-8",   "6-12(-15)",
        "8-16", "3-8",       "5-10", "5-10",      "5-10",  "10-20", "6-12",
        "6-10", "6-15",      "3-10", "2-7",       "15-30", "10-25", "20-45"};
    constexpr int kTaxa = 38;
    const auto column = [](const std::vector<std::string>& texts, int from) {
        std::vector<keyformat::NumericValue> values(kTaxa, keyformat::NumericValue::Inapplicable());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            values[static_cast<std::size_t>(from) + i] =
                *keyformat::ParseNumericValue(texts[i], keyformat::NumericKind::Real).value;
        }
        return values;
    };
    keyformat::NumericData data;
    data.characters = {{"Tree height", "m", keyformat::NumericKind::Real},
                       {"Needle length", "mm", keyformat::NumericKind::Real},
                       {"Leaf blade length", "cm", keyformat::NumericKind::Real}};
    data.values = {column(height, 0), column(needles, 0), column(leaves, 10)};
    try {
        keyformat::WriteWholeFile((folder / "TREES.NUM").string(),
                                  keyformat::BuildNumericFile(data, kTaxa));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The Measurements window during an identification of the sample key with numeric characters:
// an evergreen whose needles are 20 mm long, with the Best window and the matching taxa.
bool ShootMeasurements(const TMainForm& main, const std::filesystem::path& keyPath,
                       const QString& out) {
    using Manage::WindowKind;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kivowin-screenshots-numeric";
    bool ok = WriteNumericCopy(keyPath, folder);
    if (ok) Manage::OpenKey((folder / "TREES.DES").string());
    if (!ok || !Util::KeyOpen() || Util::NumericCount() == 0) {
        std::fprintf(stderr, "the key with numeric characters did not open\n");
        ok = false;
    } else {
        Manage::CloseAllWindows();
        Manage::ScoreAndRefresh(6, Util::srPresent);  // evergreen
        Manage::ShowCharActive();
        Manage::ShowMatchingTaxa();
        Manage::ShowCharBest();
        Manage::ShowMeasurements();
        auto* measurements =
            dynamic_cast<MeasurementsWindow*>(Manage::Window(WindowKind::Measurements));
        if (measurements != nullptr) measurements->Model->Answer(1, "20");
        Place(WindowKind::CharActive, 0, 0, 520, 150);
        Place(WindowKind::Measurements, 0, 150, 520, 200);
        Place(WindowKind::TaxMatch, 0, 350, 520, 300);
        Place(WindowKind::CharBest, 520, 0, 560, 650);
        if (measurements != nullptr) measurements->FocusMeasure(0);
        ok = Shoot(main, out + "kivowin-measurements.png");
        Manage::CloseAllWindows();
        Manage::CloseKey();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::SetDesktopIdentity(KIVO_DESKTOP_ID);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kivowin-screenshots KEY.DES OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";
    // Opening a key makes its folder current; the later scenes find the key by this path.
    const std::filesystem::path keyPath = std::filesystem::absolute(argv[1]);
    platform::ScriptedDialogs dialogs;
    const std::string ini =
        (std::filesystem::temp_directory_path() / "kivowin-screenshots.ini").string();
    IniSettings settings(ini);
    Manage::SetSettingsStore(&settings);

    TMainForm main;
    main.setTitlePageHook([] { return true; });
    main.setGeometry(0, 0, 1280, 1000);
    main.show();
    Settle();
    Manage::OpenKey(keyPath.string());
    if (!Util::KeyOpen()) {
        std::fprintf(stderr, "the key did not open\n");
        return 1;
    }
    Manage::ToggleCountMode();
    Manage::ToggleNumberMode();
    Manage::SetNameMode(Manage::nmBoth);

    // An identification under way: a tall evergreen with single needles.
    Manage::ShowCharScore();
    Manage::ScoreAndRefresh(0, Util::srPresent);
    Manage::ScoreAndRefresh(6, Util::srPresent);
    Manage::ShowCharActive();
    Manage::ShowMatchingTaxa();
    dialogs.QueueAnswer(platform::Answer::Yes);
    Manage::ShowCharDiff();
    Manage::ShowCharIndex();
    Manage::ShowCharSubset(5);
    Manage::ScoreAndRefresh(18, Util::srPresent);

    const int top = 0;
    Place(Manage::WindowKind::CharScore, 0, top, 520, 330);
    Place(Manage::WindowKind::CharActive, 0, top + 330, 520, 160);
    Place(Manage::WindowKind::CharDiff, 0, top + 490, 520, 300);
    Place(Manage::WindowKind::TaxMatch, 520, top, 330, 250);
    Place(Manage::WindowKind::CharSubset, 520, top + 560, 420, 230);
    if (QMdiSubWindow* index = Sub(Manage::WindowKind::CharIndex)) index->move(340, top + 250);
    bool ok = Shoot(main, out + "kivowin-identification.png");

    // The Matching Taxa window shows the picture and the notes of the selected fir.
    auto* match = dynamic_cast<TTaxMatch*>(Manage::Window(Manage::WindowKind::TaxMatch));
    if (match != nullptr && match->KivoListBox->Count() > 0) {
        match->KivoListBox->SelectPosition(0);
        Manage::ShowImage("Pinus sylvestris, Scots pine", "PISY");
        Manage::ShowText("Notes:  Pinus sylvestris, Scots pine", "PISY.TXT");
        if (QMdiSubWindow* image = Sub(Manage::WindowKind::ImageForm)) image->move(800, top);
        if (QMdiSubWindow* notes = Sub(Manage::WindowKind::TextForm)) notes->move(520, top + 560);
    }
    ok = Shoot(main, out + "kivowin-picture-and-notes.png") && ok;

    Manage::ShowMismatchedTaxa();
    Manage::ShowCharMiss(0, "Abies alba, silver fir");
    Manage::ShowCharHistory();
    Place(Manage::WindowKind::TaxMismatch, 0, top, 420, 400);
    Place(Manage::WindowKind::CharMiss, 420, top, 420, 200);
    Place(Manage::WindowKind::CharHistory, 420, top + 200, 420, 200);
    ok = Shoot(main, out + "kivowin-mismatches.png") && ok;

    // The same tree again with an OR group: needles in bundles of two or of five.
    Manage::CloseAllWindows();
    Manage::ResetKey();
    Manage::ScoreAndRefresh(0, Util::srPresent);
    Manage::ScoreAndRefresh(6, Util::srPresent);
    main.ArrangeScoreWithActive();
    Manage::ToggleOr();
    Manage::ScoreAndRefresh(18, Util::srPresent);
    Manage::ScoreAndRefresh(19, Util::srPresent);
    ok = Shoot(main, out + "kivowin-or-group.png") && ok;

    // Ending the group, then the orange-red flaking bark leaves one taxon, whose window comes up.
    Manage::ToggleOr();
    Manage::ScoreAndRefresh(12, Util::srPresent);
    ok = Shoot(main, out + "kivowin-one-taxon.png") && ok;

    ok = ShootIdentificationTools(main, out) && ok;
    // Every window of the identification, tiled and then cascaded from the Desktop menu.
    Manage::CloseAllWindows();
    Manage::ShowCharIndex();
    Manage::ShowCharScore();
    Manage::ShowCharActive();
    Manage::ShowCharHistory();
    main.action("Tilewindows1")->trigger();
    ok = Shoot(main, out + "kivowin-tiled.png") && ok;
    main.action("Cascadewindows1")->trigger();
    ok = Shoot(main, out + "kivowin-cascaded.png") && ok;

    // Windows opened from other windows, where they open by themselves: the group of states
    // from an index button, and the mismatched states of one taxon from the ranked taxa.
    Manage::CloseAllWindows();
    Manage::ShowCharIndex();
    Manage::ShowCharSubset(5);
    ok = Shoot(main, out + "kivowin-subset-from-index.png") && ok;
    Manage::CloseAllWindows();
    Manage::ShowMismatchedTaxa();
    Manage::ShowCharMiss(0, "Abies alba, silver fir");
    ok = Shoot(main, out + "kivowin-mismatch-from-taxa.png") && ok;

    // A taxon window with nothing selected: its Image and Notes buttons are disabled.
    Manage::CloseAllWindows();
    Manage::ShowMatchingTaxa();
    Place(Manage::WindowKind::TaxMatch, 0, 0, 420, 300);
    if (QMdiSubWindow* taxa = Sub(Manage::WindowKind::TaxMatch)) {
        ok = Shoot(*taxa, out + "kivowin-bar-buttons.png") && ok;
    }

    // A long list with counts, numbers and scores: the columns of marks and counts.
    Manage::CloseAllWindows();
    Manage::ResetKey();
    Manage::ScoreAndRefresh(0, Util::srPresent);
    Manage::ScoreAndRefresh(3, Util::srAbsent);
    Manage::ScoreAndRefresh(6, Util::srPresent);
    Manage::ShowCharScore();
    Place(Manage::WindowKind::CharScore, 0, 0, 560, 420);
    if (QMdiSubWindow* score = Sub(Manage::WindowKind::CharScore)) {
        ok = Shoot(*score, out + "kivowin-list-columns.png") && ok;
    }

    Manage::CloseAllWindows();
    Manage::CloseKey();
    ok = ShootMeasurements(main, keyPath, out) && ok;

    // The index of the same key with narrower columns, whose longer captions no longer fit.
    const std::filesystem::path narrow =
        std::filesystem::temp_directory_path() / "kivowin-screenshots-narrow";
    if (WriteNarrowIndexCopy(keyPath, narrow)) {
        Manage::OpenKey((narrow / "TREES.DES").string());
        if (Util::KeyOpen()) {
            if (QMdiSubWindow* index = Sub(Manage::WindowKind::CharIndex)) {
                ok = Shoot(*index, out + "kivowin-index-narrow.png") && ok;
            }
            Manage::CloseAllWindows();
            Manage::CloseKey();
        } else {
            std::fprintf(stderr, "the key with the narrow index did not open\n");
            ok = false;
        }
    } else {
        std::fprintf(stderr, "could not copy the key for the narrow index\n");
        ok = false;
    }
    std::error_code ignored;
    std::filesystem::remove_all(narrow, ignored);
    Manage::SetSettingsStore(nullptr);
    std::filesystem::remove(ini);
    return ok ? 0 : 1;
}
