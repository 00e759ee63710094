// Figures of the editor's window at 2000 taxa x 2000 states (its old limit) and at its limit of
// 10,000 x 10,000, driving the real window on the offscreen platform: opening a key until the
// Data page's grid is painted, rearranging the grid after a drag, saving, and the peak memory of
// the process; the same figures on the sample key; then ten pastes of a block (the whole key at
// 2000, 1000 x 1000 cells at 10,000), the peak memory after them, and the undo of a paste. The
// peak memory only grows, so the sizes are measured from the smallest up.
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "platform/ScriptedDialogs.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

constexpr int kRuns = 5;
constexpr int kLargestRuns = 3;

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Paints everything pending, as the screen would show it.
void Paint(QWidget* window) {
    window->repaint();
    QApplication::processEvents();
}

void Report(const char* name, double value, const char* unit) {
    std::printf("bench: %s %.4g %s\n", name, value, unit);
    std::fflush(stdout);
}

void ReportPeakMemory(const std::string& label) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report(("kivoedit_peak_memory_" + label).c_str(), static_cast<double>(usage.ru_maxrss) / 1024.0,
           "MB");
}

void SendMouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Moves the last state before the first one by a drag with the mouse on the Character states
// page.
void DragLastStateToTheFront(TfrmKivoEditMain& window) {
    KeyTree* tree = window.pages().states->Tree;
    QTreeWidgetItem* root = tree->Root();
    QTreeWidgetItem* last = root->child(root->childCount() - 1);
    QApplication::processEvents();  // lays the page out
    tree->scrollToItem(last);
    QApplication::processEvents();
    const QPoint from = tree->visualItemRect(last).center();
    SendMouse(tree->viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(tree->viewport(), QEvent::MouseMove, from - QPoint(0, 9), Qt::LeftButton);
    tree->scrollToTop();
    QApplication::processEvents();
    const QPoint to = tree->visualItemRect(root->child(0)).center();
    SendMouse(tree->viewport(), QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(tree->viewport(), QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Open until the grid is painted, a drag and the rearrangement it needs, and a save, each
// `runs` times on the key at `path`; prints the medians under `label`.
bool Measure(TfrmKivoEditMain& window, platform::ScriptedDialogs& dialogs, const std::string& path,
             const std::string& label, int runs = kRuns) {
    std::vector<double> open, rearrange, save;
    for (int run = 0; run < runs; ++run) {
        open.push_back(Seconds([&] {
            dialogs.QueueOpenFile(path);
            window.DoFileCommand(fcOpen);
            window.pages().control->setCurrentWidget(window.pages().data);
            Paint(&window);
        }));
        if (!window.KeyIsOpen()) {
            std::fprintf(stderr, "the key %s did not open\n", path.c_str());
            return false;
        }

        window.pages().control->setCurrentWidget(window.pages().states);
        window.pages().states->EditButton->click();
        QTreeWidgetItem* states = window.pages().states->Tree->Root();
        const QString moved = states->child(states->childCount() - 1)->text(0);
        DragLastStateToTheFront(window);
        if (states->child(0)->text(0) != moved) {
            std::fprintf(stderr, "the drag did not move the state\n");
            return false;
        }
        rearrange.push_back(Seconds([&] {
            window.pages().control->setCurrentWidget(window.pages().data);
            Paint(&window);
        }));
        if (window.pages().data->NeedsRearranging()) return false;

        save.push_back(Seconds([&] { window.DoFileCommand(fcSave); }));
        if (window.Modified()) {
            std::fprintf(stderr, "the save failed\n");
            return false;
        }
        window.DoFileCommand(fcClose);
    }
    Report(("kivoedit_open_to_grid_shown_" + label).c_str(), Median(open), "s");
    Report(("kivoedit_rearrange_after_drag_" + label).c_str(), Median(rearrange), "s");
    Report(("kivoedit_save_" + label).c_str(), Median(save), "s");
    return true;
}

// Spreadsheet text of a block of `size` x `size` cells; `shift` turns the symbols so that each
// paste changes every cell.
QString SpreadsheetText(int size, int shift) {
    static const char symbols[] = {'+', '-', '*', '?'};
    std::string text;
    text.reserve(static_cast<std::size_t>(size) * size * 2);
    for (int t = 0; t < size; ++t) {
        for (int s = 0; s < size; ++s) {
            if (s > 0) text += '\t';
            text += symbols[(t + s + shift) % 4];
        }
        text += '\n';
    }
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// Ten pastes of a whole block through the clipboard at the first cell, each one undo step,
// until the grid is painted; then the peak memory, and the undo of a paste.
bool MeasurePastes(TfrmKivoEditMain& window, platform::ScriptedDialogs& dialogs,
                   const std::string& path, int block, const std::string& label) {
    dialogs.QueueOpenFile(path);
    window.DoFileCommand(fcOpen);
    window.pages().control->setCurrentWidget(window.pages().data);
    Paint(&window);
    std::vector<double> paste, undo;
    for (int run = 0; run < 10; ++run) {
        QGuiApplication::clipboard()->setText(SpreadsheetText(block, run));
        window.pages().data->SetGridCurrent(1, 0);
        paste.push_back(Seconds([&] {
            window.action("EditPaste")->trigger();
            Paint(&window);
        }));
    }
    if (window.Document().StepCount() != 10) {
        std::fprintf(stderr, "the pastes did not make ten steps\n");
        return false;
    }
    QGuiApplication::clipboard()->clear();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report(("kivoedit_peak_memory_after_ten_pastes_" + label).c_str(),
           static_cast<double>(usage.ru_maxrss) / 1024.0, "MB");
    for (int run = 0; run < kRuns; ++run) {
        undo.push_back(Seconds([&] {
            window.action("EditUndo")->trigger();
            Paint(&window);
        }));
    }
    Report(("kivoedit_paste_" + label).c_str(), Median(paste), "s");
    Report(("kivoedit_undo_paste_" + label).c_str(), Median(undo), "s");
    dialogs.QueueAnswer(platform::Answer::No);
    window.DoFileCommand(fcClose);
    return true;
}

// The key "bigN" of size x size in `folder`.
void GenerateSquareKey(const std::string& folder, int size) {
    keygen::KeySpec spec;
    spec.taxa = size;
    spec.states = size;
    keygen::GenerateKey(folder, "big" + std::to_string(size), spec);
}

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::string folder = (std::filesystem::temp_directory_path() / "kivo-uibench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return 1;
    GenerateSquareKey(folder, 2000);
    // The sample key is measured on a copy, since each run saves it.
    for (const char* extension : {".DES", ".TAX", ".CHR", ".DAT"}) {
        std::filesystem::copy_file(std::string(KIVO_SAMPLES_DIR) + "/TREES" + extension,
                                   folder + "/TREES" + extension);
    }

    platform::ScriptedDialogs dialogs;
    auto owned = std::make_unique<TfrmKivoEditMain>();
    TfrmKivoEditMain* window = owned.get();
    window->resize(750, 550);
    window->show();
    QMetaObject::invokeMethod(window->findChild<QTimer*>("timerAboutBox"), "timeout");
    QApplication::processEvents();
    const std::string big2000 = folder + "/big2000.des", big10000 = folder + "/big10000.des";
    bool measured = Measure(*window, dialogs, folder + "/TREES.DES", "sample") &&
                    Measure(*window, dialogs, big2000, "2000x2000");
    bool pasted = false;
    if (measured) {
        ReportPeakMemory("2000x2000");
        pasted = MeasurePastes(*window, dialogs, big2000, 2000, "2000x2000");
    }
    if (pasted) {
        GenerateSquareKey(folder, 10000);  // after the smaller key's peak memory is taken
        measured = Measure(*window, dialogs, big10000, "10000x10000", kLargestRuns);
        if (measured) ReportPeakMemory("10000x10000");
        pasted =
            measured && MeasurePastes(*window, dialogs, big10000, 1000, "1000x1000_in_10000x10000");
    }
    owned.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return measured && pasted ? 0 : 1;
}
