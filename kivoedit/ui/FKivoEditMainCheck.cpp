// The main window's key check: its window over the open document, and going to a problem's
// place.
#include "kivoedit/ui/FKivoEditMain.h"

#include <QTabWidget>
#include <QTableView>

#include "kivoedit/model/KeyDocumentCheck.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/KeyCheckWindow.h"
#include "kivoedit/ui/KeyTreePage.h"

void TfrmKivoEditMain::MenuCheckKeyClick() {
    if (!KeyIsOpen()) return;
    if (!FCheckWindow) {
        FCheckWindow = new KeyCheckWindow(
            [this] { return kivoedit::CheckKeyDocument(Document(), KeyFolder(), KeyBaseName()); },
            this);
        connect(FCheckWindow, &KeyCheckWindow::problemActivated, this,
                [this](const kivoedit::KeyProblem& problem) { GoToProblem(problem); });
    }
    FCheckWindow->checkAgain();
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
