#include "tests/badinput/Programs.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidgetItem>
#include <sstream>

#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FMain.h"
#include "kivowin/ui/FTitle.h"
#include "platform/ErrorBox.h"
#include "platform/ScriptedDialogs.h"
#include "tools/kivokey/Commands.h"

namespace badinput {

namespace {

TMainForm* kivoWin = nullptr;
// Holds the count of the last page answered and is not reset by a new open, so an open that shows
// no title page leaves the earlier count in place.
int titlePageLines = -1;
TfrmKivoEditMain* kivoEdit = nullptr;

// Clicks OK on the title page whenever one is up, for as long as it lives.
class TitlePageAnswer {
public:
    // The zero-interval timer fires when an event loop is idle, so it can click OK only while the
    // open command keeps a loop running; it must exist before that command starts.
    TitlePageAnswer() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* title = qobject_cast<TKeyTitle*>(widget); title && title->isVisible()) {
                    titlePageLines = static_cast<int>(title->lineLabels().size());
                    title->okButton()->click();
                }
            }
        });
        timer_.start(0);
    }

private:
    QTimer timer_;
};

}  // namespace

void CreatePrograms() {
    kivoWin = new TMainForm;
    kivoWin->resize(1200, 900);
    kivoWin->show();  // child windows load their lists when first shown
    kivoEdit = new TfrmKivoEditMain;
    kivoEdit->SetHelpFileOpener([](const QString&) {});
}

void DestroyPrograms() {
    delete kivoEdit;
    kivoEdit = nullptr;
    delete kivoWin;
    kivoWin = nullptr;
}

Outcome OpenInKivoWin(const std::string& path) {
    platform::ScriptedDialogs dialogs;
    Outcome outcome;
    {
        TitlePageAnswer answer;
        platform::RunCommand([&] { Manage::OpenKey(path); });
    }
    if (Util::KeyOpen()) {
        outcome.opened = true;
        outcome.taxa = Util::TaxonCount();
        outcome.states = Util::StateCount();
        platform::RunCommand([] {
            for (int t = 0; t < Util::TaxonCount(); ++t) Util::ReadTaxonText(t);
            for (int s = 0; s < Util::StateCount(); ++s) Util::ReadStateText(s);
            // Without states the second index would be -1; with one state, state 0 is scored
            // present and then absent.
            if (Util::StateCount() > 0) {
                Manage::ScoreAndRefresh(0, Util::srPresent);
                Manage::ScoreAndRefresh(Util::StateCount() - 1, Util::srAbsent);
            }
        });
    }
    platform::RunCommand([] { Manage::CloseKey(); });
    outcome.messages = dialogs.texts();
    return outcome;
}

int LastTitlePageLines() {
    return titlePageLines;
}

bool OpenKeyInKivoWin(const std::string& path) {
    TitlePageAnswer answer;
    platform::RunCommand([&] { Manage::OpenKey(path); });
    return Util::KeyOpen();
}

void ScoreInKivoWin(int state) {
    platform::RunCommand([state] {
        for (int s = 0; s < Util::StateCount(); ++s) Util::ReadStateText(s);
        Manage::ScoreAndRefresh(state, Util::srPresent);
    });
}

void CloseKeyInKivoWin() {
    platform::RunCommand([] { Manage::CloseKey(); });
    Manage::CloseAllWindows();
}

Outcome OpenInKivoEdit(const std::string& path) {
    platform::ScriptedDialogs dialogs;
    Outcome outcome;
    dialogs.QueueOpenFile(path);
    kivoEdit->DoFileCommand(fcOpen);
    if (kivoEdit->KeyIsOpen()) {
        outcome.opened = true;
        outcome.taxa = kivoEdit->pages().taxa->Tree->Root()
                           ? kivoEdit->pages().taxa->Tree->Root()->childCount()
                           : 0;
        outcome.states = kivoEdit->pages().states->Tree->Root()
                             ? kivoEdit->pages().states->Tree->Root()->childCount()
                             : 0;
        dialogs.QueueAnswer(platform::Answer::No);  // nothing to save, should it ask
        kivoEdit->DoFileCommand(fcClose);
    }
    outcome.messages = dialogs.texts();
    return outcome;
}

// Taxa and states stay -1 here even when the key opens; only opened and messages are filled.
Outcome OpenAndSaveInKivoEdit(const std::string& path) {
    platform::ScriptedDialogs dialogs;
    Outcome outcome;
    dialogs.QueueOpenFile(path);
    kivoEdit->DoFileCommand(fcOpen);
    outcome.opened = kivoEdit->KeyIsOpen();
    if (outcome.opened) {
        kivoEdit->DoFileCommand(fcSave);
        kivoEdit->DoFileCommand(fcClose);
    }
    outcome.messages = dialogs.texts();
    return outcome;
}

Outcome OpenInKivokey(const std::string& path) {
    std::istringstream in;
    std::ostringstream out, err;
    Outcome outcome;
    const int status = kivokey::Run({"info", path, "--json"}, {in, out, err});
    outcome.opened = status == 0;
    const std::string report = out.str();
    const std::size_t taxa = report.find("\"taxa\": ");
    // The search text is 8 characters long and stoi stops at the first non-digit, so "taxa": 12,
    // gives 12.
    if (outcome.opened && taxa != std::string::npos)
        outcome.taxa = std::stoi(report.substr(taxa + 8));
    std::string line = err.str();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty()) outcome.messages.push_back(line);
    return outcome;
}

}  // namespace badinput
