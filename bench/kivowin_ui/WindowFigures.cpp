// Figures of the KivoWin list windows at the program's limit (1200 taxa x 1200 states), driven
// on the offscreen platform. Each figure is the median (and where it matters the 99th
// percentile) of repeated runs, printed as "bench: NAME VALUE UNIT".
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FCDiff.h"
#include "FCScore.h"
#include "Util.h"
#include "platform/ScriptedDialogs.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

struct Figures {
    double median = 0;
    double p99 = 0;
};

Figures Measure(int runs, const std::function<void()>& before, const std::function<void()>& work) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        before();
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    Figures f;
    f.median = ms[ms.size() / 2];
    f.p99 = ms[std::min(ms.size() - 1, static_cast<std::size_t>(ms.size() * 0.99))];
    return f;
}

void Print(const std::string& name, double value) {
    std::printf("bench: %s %.4g ms\n", name.c_str(), value);
    std::fflush(stdout);
}

void OpenKey(const std::string& folder, const std::string& name) {
    Util::CloseKeyFiles();
    Util::KeyPath path = Util::SplitKeyPath(folder + name + ".des");
    Util::SetKeyName(path.name);
    if (!Util::ChangeToDirectory(path.folder) || Util::CheckKeyFiles(path.folder).missing ||
        Util::OpenKeyFiles() != Util::OpenResult::Opened) {
        std::fprintf(stderr, "cannot open the generated key\n");
        std::exit(1);
    }
    Util::ResetScores();
    Util::SetKeyOpen(true);
    Util::ResetCellCache();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    platform::ScriptedDialogs dialogs;

    std::string root = (std::filesystem::temp_directory_path() / "kivo-uibench-XXXXXX").string();
    if (::mkdtemp(root.data()) == nullptr) return 1;
    const std::string folder = root + "/";
    keygen::KeySpec spec;
    spec.taxa = Util::MaxItems;
    spec.states = Util::MaxItems;
    keygen::GenerateKey(folder, "bench", spec);
    OpenKey(folder, "bench");

    TCharScore score;
    score.resize(352, 600);
    score.show();
    QApplication::processEvents();

    const Figures load = Measure(
        20, [] {},
        [&] {
            score.LoadList();
            score.KivoListBox->viewport()->repaint();
        });
    Print("kivowin_ui_score_loadlist_1200", load.median);

    // One scoring change and the Score window's repaint of its visible lines.
    int next = 0;
    const Figures repaint = Measure(
        200, [] {},
        [&] {
            Util::SelectState(next, Util::srCycle);
            next = (next + 37) % Util::MaxItems;
            score.RepaintList();
            score.KivoListBox->viewport()->repaint();
        });
    Print("kivowin_ui_score_change_repaint_1200", repaint.median);
    Print("kivowin_ui_score_change_repaint_1200_p99", repaint.p99);

    Util::ResetScores();
    for (int s = 0; s < 3; ++s) Util::SelectState(s * 7, Util::srPresent);
    TCharDiff diff;
    diff.resize(352, 600);
    dialogs.QueueAnswer(platform::Answer::Yes);
    diff.show();
    QApplication::processEvents();
    const Figures reload = Measure(
        20, [&] { dialogs.QueueAnswer(platform::Answer::Yes); },
        [&] {
            Util::ResetCellCache();
            diff.LoadList();
            diff.KivoListBox->viewport()->repaint();
        });
    Print("kivowin_ui_differentiating_reload_1200", reload.median);

    Util::CloseKeyFiles();
    Util::SetKeyOpen(false);
    std::filesystem::remove_all(root);
    return 0;
}
