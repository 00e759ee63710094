// The main window's key check: the check over the open document, and going to a problem's place.
#include "kivoedit/ui/FKivoEditMain.h"

#include <QTabWidget>
#include <QTableView>
#include <sstream>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/KeyCheckWindow.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "platform/Files.h"

std::vector<kivoedit::KeyProblem> TfrmKivoEditMain::CheckOpenKey() const {
    const kivoedit::KeyDocument& document = Document();
    kivoedit::KeyCheckSubject key;
    key.taxonTexts = document.Texts(kivoedit::KeySide::Taxa);
    key.stateTexts = document.Texts(kivoedit::KeySide::States);
    key.longNames = true;  // the editor writes every key with long names
    key.readableStates = document.StateCount();
    key.cellByte = [&document](int taxon, int state) { return document.CellCode(state, taxon); };
    key.folder = KeyFolder().empty() ? platform::CurrentDirectory() + "/" : KeyFolder();

    keyformat::IndexDefinition index;
    if (IndexAsItStands(index)) {
        key.index = &index;
        key.indexFileName = KeyBaseName() + ".ind";
    }
    std::vector<kivoedit::KeyProblem> problems;
    kivoedit::CheckKey(key, problems);
    return problems;
}

// The document's index as the file a save would write, read as KivoWin reads it; an index file
// the editor keeps as it is, as it stands on disk. False when the key has no index.
bool TfrmKivoEditMain::IndexAsItStands(keyformat::IndexDefinition& index) const {
    const kivoedit::KeyIndexFile& file = Document().IndexFile();
    try {
        if (file.HasIndex()) {
            std::vector<std::string> lines;
            std::istringstream bytes(file.index().Bytes());
            for (std::string line; std::getline(bytes, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                lines.push_back(line);
            }
            index = keyformat::ParseIndex(lines, Document().StateCount());
            return true;
        }
        if (file.status() == kivoedit::KeyIndexFile::Status::Unreadable && !file.path().empty()) {
            index = keyformat::ReadIndexFile(file.path(), Document().StateCount());
            return true;
        }
    } catch (const keyformat::FileError&) {
    }
    return false;
}

void TfrmKivoEditMain::MenuCheckKeyClick() {
    if (!KeyIsOpen()) return;
    if (!FCheckWindow) {
        FCheckWindow = new KeyCheckWindow(this);
        connect(FCheckWindow, &KeyCheckWindow::problemActivated, this,
                [this](const kivoedit::KeyProblem& problem) { GoToProblem(problem); });
        connect(FCheckWindow, &KeyCheckWindow::checkAgainRequested, this,
                [this] { FCheckWindow->showProblems(CheckOpenKey()); });
    }
    FCheckWindow->showProblems(CheckOpenKey());
    FCheckWindow->show();
    FCheckWindow->raise();
    FCheckWindow->activateWindow();
}

// A cell problem goes to the grid, a taxon's (or a pair's first taxon) to the taxa page, a
// state's to the states page, an index problem or an index button's picture to the Index page;
// a problem of the files as a whole has no place.
void TfrmKivoEditMain::GoToProblem(const kivoedit::KeyProblem& problem) {
    if (!KeyIsOpen()) return;
    // The index's own problems are mended on its page, a button's with the button chosen.
    if (problem.kind == "index" || problem.indexButton >= 0) {
        PageControl->setCurrentWidget(IndexPage);
        if (problem.indexButton >= 0) IndexPage->Choose(problem.indexGroup, problem.indexButton);
        return;
    }
    const bool taxon = problem.taxon >= 0 && problem.taxon < Document().TaxonCount();
    const bool state = problem.state >= 0 && problem.state < Document().StateCount();
    if (taxon && state) {
        PageControl->setCurrentWidget(DataPage);
        DataPage->SetGridCurrent(problem.state + 1, problem.taxon);
        DataPage->DataGrid->setFocus();
    } else if (taxon) {
        PageControl->setCurrentWidget(TaxPage);
        TaxPage->SelectItem(problem.taxon);
    } else if (state) {
        PageControl->setCurrentWidget(ChrPage);
        ChrPage->SelectItem(problem.state);
    }
}
