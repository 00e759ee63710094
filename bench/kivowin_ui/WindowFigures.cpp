// Figures of the KivoWin list windows at 1200 taxa x 1200 states (the old limit), at 5,000 and
// at the program's limit of 10,000 (fewer runs there), and on the sample key, driven on the
// offscreen platform in the real main window. Each figure is the median (and for scoring the 99th
// percentile) of repeated runs, printed as "bench: NAME VALUE UNIT".
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "keyformat/KeyWriter.h"
#include "keyformat/NumericFile.h"
#include "kivowin/engine/IniSettings.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FCBest.h"
#include "kivowin/ui/FCDiff.h"
#include "kivowin/ui/FCScore.h"
#include "kivowin/ui/FMain.h"
#include "kivowin/ui/MeasurementsModel.h"
#include "kivowin/ui/MeasurementsWindow.h"
#include "platform/Dialogs.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

// Every size guard is answered Yes, every file dialog cancelled.
class AnswerYes : public platform::Dialogs {
public:
    platform::Answer Message(platform::MessageKind, const std::string&,
                             platform::MessageButtons buttons) override {
        return buttons == platform::MessageButtons::Ok ? platform::Answer::Ok
                                                       : platform::Answer::Yes;
    }
    std::optional<std::string> OpenFile(const platform::FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const platform::FileDialogRequest&) override { return {}; }
};

struct Figures {
    double median = 0;
    double p99 = 0;
};

Figures Measure(int runs, const std::function<void(int)>& work,
                const std::function<void(int)>& before = {}) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        if (before) before(i);
        QElapsedTimer timer;
        timer.start();
        work(i);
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

void Paint() {
    QApplication::processEvents();
}

template <class Form>
Form* Find(Manage::WindowKind kind) {
    return dynamic_cast<Form*>(Manage::Window(kind));
}

void OpenEveryListWindow() {
    Manage::ShowCharScore();
    Manage::ShowCharActive();
    Manage::ShowCharHistory();
    Manage::ShowCharDiff();
    Manage::ShowCharSubset(0);
    Manage::ShowCharMiss(0, "Taxon 1");
    Manage::ShowMatchingTaxa();
    Manage::ShowMismatchedTaxa();
    Paint();
}

// The median time to rebuild and repaint a state window after a scoring change.
double ReloadAfterChanges(TCharStateForm* form, int states) {
    Paint();
    const Figures reload = Measure(
        20,
        [&](int) {
            form->LoadList();
            form->KivoListBox->viewport()->repaint();
        },
        [&](int i) {
            Util::SelectState((i / 2 * 37) % states, i % 2 ? Util::srClear : Util::srPresent);
        });
    return reload.median;
}

// Figures for one key: `tag` names it in the figures. `requests` scoring requests are timed
// with the windows open (fewer on the largest keys keep the run short).
void KeyFigures(TMainForm& main, const std::string& path, const std::string& tag, bool windowsOnly,
                int requests = 200) {
    // Opening the key until the Score window is shown and painted.
    const Figures open = Measure(windowsOnly ? 10 : 5, [&](int) {
        Manage::CloseAllWindows();
        Paint();
        Manage::OpenKey(path);
        Paint();
    });
    Print("kivowin_ui_open_key_to_score_" + tag, open.median);
    if (!Util::KeyOpen()) {
        std::fprintf(stderr, "the key %s did not open\n", path.c_str());
        std::exit(1);
    }
    const int states = Util::StateCount();
    auto* score = Find<TCharScore>(Manage::WindowKind::CharScore);
    if (score == nullptr) Manage::ShowCharScore();
    score = Find<TCharScore>(Manage::WindowKind::CharScore);

    if (!windowsOnly) {
        const Figures load = Measure(20, [&](int) {
            score->LoadList();
            score->KivoListBox->viewport()->repaint();
        });
        Print("kivowin_ui_score_loadlist_" + tag, load.median);

        // One scoring change and the Score window's repaint, no other window open.
        Manage::CloseAllWindows();
        Manage::ShowCharScore();
        score = Find<TCharScore>(Manage::WindowKind::CharScore);
        Paint();
        const Figures repaint = Measure(200, [&](int i) {
            Manage::ScoreAndRefresh((i / 2 * 37) % states, i % 2 ? Util::srClear : Util::srPresent);
            score->KivoListBox->viewport()->repaint();
        });
        Print("kivowin_ui_score_change_repaint_" + tag, repaint.median);

        // The Differentiating window rebuilt after a scoring change (its guard answered Yes):
        // the counts of every state are computed afresh. The Best window likewise.
        Manage::CloseAllWindows();
        Manage::ShowCharDiff();
        Print("kivowin_ui_differentiating_reload_" + tag,
              ReloadAfterChanges(Find<TCharDiff>(Manage::WindowKind::CharDiff), states));
        Manage::CloseAllWindows();
        Manage::ShowCharBest();
        Print("kivowin_ui_best_reload_" + tag,
              ReloadAfterChanges(Find<TCharBest>(Manage::WindowKind::CharBest), states));
        // The eight list windows below, without Best (the figure after them adds it).
        Manage::CloseAllWindows();
        Manage::ResetKey();
    }

    // One scoring request with all eight list windows open, refresh and paint included.
    // Present and clear alternate so that most taxa keep matching (the costly case).
    OpenEveryListWindow();
    int openWindows = 0;
    using Manage::WindowKind;
    for (WindowKind kind : {WindowKind::CharScore, WindowKind::CharActive, WindowKind::CharHistory,
                            WindowKind::CharDiff, WindowKind::CharSubset, WindowKind::CharMiss,
                            WindowKind::TaxMatch, WindowKind::TaxMismatch})
        openWindows += Manage::IsOpen(kind);
    if (openWindows != 8) std::fprintf(stderr, "only %d list windows are open\n", openWindows);
    const Figures request = Measure(requests, [&](int i) {
        Manage::ScoreAndRefresh((i / 2 * 37) % states, i % 2 ? Util::srClear : Util::srPresent);
        Paint();
    });
    Print("kivowin_ui_score_request_all_windows_" + tag, request.median);
    Print("kivowin_ui_score_request_all_windows_" + tag + "_p99", request.p99);

    // The same with the Best window open as well.
    Manage::ShowCharBest();
    if (!Manage::IsOpen(WindowKind::CharBest)) {
        std::fprintf(stderr, "the Best window is not open\n");
        std::exit(1);
    }
    // Its list is drawn before the request counts as done: a refill leaves the view's drawing
    // to a later turn of the event loop, and the rows that show are part of the answer.
    auto* best = Find<TCharBest>(WindowKind::CharBest);
    const Figures withBest = Measure(requests, [&](int i) {
        Manage::ScoreAndRefresh((i / 2 * 37) % states, i % 2 ? Util::srClear : Util::srPresent);
        Paint();
        best->KivoListBox->viewport()->repaint();
    });
    Print("kivowin_ui_score_request_all_windows_and_best_" + tag, withBest.median);
    Print("kivowin_ui_score_request_all_windows_and_best_" + tag + "_p99", withBest.p99);
    Manage::CloseAllWindows();
    Manage::CloseKey();
    Paint();
    (void)main;
}

// The numeric file of `characters` real characters for `taxa` taxa: each taxon's value a range
// somewhere in 0 to 100, a tenth of them unknown and a few inapplicable.
std::string NumericFileOf(int characters, int taxa) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> start(0, 90);
    std::uniform_int_distribution<int> width(0, 10);
    std::uniform_int_distribution<int> kind(0, 19);
    keyformat::NumericData data;
    for (int c = 0; c < characters; ++c) {
        data.characters.push_back(
            {"Measure " + std::to_string(c + 1), "mm", keyformat::NumericKind::Real});
        std::vector<keyformat::NumericValue> column;
        column.reserve(static_cast<std::size_t>(taxa));
        for (int t = 0; t < taxa; ++t) {
            const int k = kind(random);
            std::string text;
            if (k == 0) text = "-";
            if (k >= 2) {
                const int low = start(random);
                text = std::to_string(low) + "-" + std::to_string(low + width(random));
            }
            column.push_back(
                *keyformat::ParseNumericValue(text, keyformat::NumericKind::Real).value);
        }
        data.values.push_back(std::move(column));
    }
    return keyformat::BuildNumericFile(data, taxa);
}

// One answer given or taken back in the Measurements window, as typing it does, with every
// window open (the eight lists, Best and Measurements): the requests alternate between an
// answer in the middle of the values and clearing it, on characters spread over the key.
void MeasureFigures(const std::string& path, const std::string& tag, int requests) {
    Manage::CloseAllWindows();
    Manage::OpenKey(path);
    Paint();
    if (!Util::KeyOpen() || Util::NumericCount() == 0) {
        std::fprintf(stderr, "the key %s did not open with numeric characters\n", path.c_str());
        std::exit(1);
    }
    OpenEveryListWindow();
    Manage::ShowCharBest();
    Manage::ShowMeasurements();
    Paint();
    auto* window = Find<MeasurementsWindow>(Manage::WindowKind::Measurements);
    if (window == nullptr) {
        std::fprintf(stderr, "the Measurements window is not open\n");
        std::exit(1);
    }
    const int characters = Util::NumericCount();
    const Figures request = Measure(requests, [&](int i) {
        const int character = (i / 2 * 37) % characters;
        window->Model->Answer(character, i % 2 ? QString() : QStringLiteral("45,5"));
        Paint();
    });
    Print("kivowin_ui_measure_request_all_windows_" + tag, request.median);
    Print("kivowin_ui_measure_request_all_windows_" + tag + "_p99", request.p99);
    Manage::CloseAllWindows();
    Manage::CloseKey();
    Paint();
}

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AnswerYes dialogs;
    platform::SetDialogs(&dialogs);

    std::string root = (std::filesystem::temp_directory_path() / "kivo-uibench-XXXXXX").string();
    if (::mkdtemp(root.data()) == nullptr) return 1;
    IniSettings settings(root + "/KIVOWIN.INI");
    Manage::SetSettingsStore(&settings);
    const struct {
        int size;
        int requests;
    } sizes[] = {{1200, 200}, {5000, 100}, {Util::MaxItems, 60}};
    // "--size N": the keys of that size alone (for profiling one of them).
    const int onlySize = argc > 2 && std::string(argv[1]) == "--size" ? std::atoi(argv[2]) : 0;
    for (const auto& size : sizes) {
        if (onlySize != 0 && size.size != onlySize) continue;
        keygen::KeySpec spec;
        spec.taxa = size.size;
        spec.states = size.size;
        spec.withIndex = true;
        spec.statesPerButton =
            (size.size + 199) / 200;  // 200 buttons: Best asks each as a character
        keygen::GenerateKey(root + "/", "bench" + std::to_string(size.size), spec);
    }
    // 1200 x 1200 with 500 numeric characters beside the states.
    {
        keygen::KeySpec spec;
        spec.taxa = 1200;
        spec.states = 1200;
        spec.withIndex = true;
        spec.statesPerButton = 6;
        keygen::GenerateKey(root + "/", "numeric1200", spec);
        keyformat::WriteWholeFile(root + "/numeric1200.num", NumericFileOf(500, 1200));
    }

    {
        TMainForm main;
        main.setTitlePageHook([] { return true; });
        main.resize(1280, 1000);
        main.show();
        Paint();
        // "--numeric": the numeric characters' figure alone.
        const bool numericOnly = argc > 1 && std::string(argv[1]) == "--numeric";
        for (const auto& size : sizes) {
            if (onlySize != 0 && size.size != onlySize) continue;
            const std::string tag = std::to_string(size.size);
            if (!numericOnly)
                KeyFigures(main, root + "/bench" + tag + ".des", tag, false, size.requests);
            if (size.size == 1200) MeasureFigures(root + "/numeric1200.des", "1200x500", 200);
        }
#ifdef KIVO_SAMPLE_KEY
        if (!numericOnly && onlySize == 0) KeyFigures(main, KIVO_SAMPLE_KEY, "sample", true);
#endif
    }
    Manage::SetSettingsStore(nullptr);
    platform::SetDialogs(nullptr);
    std::filesystem::remove_all(root);
    return 0;
}
