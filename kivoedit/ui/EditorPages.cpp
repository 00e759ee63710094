#include "kivoedit/ui/EditorPages.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

#include "kivoedit/model/KeyCheck.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/EditorSettings.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "kivoedit/ui/NumericPage.h"
#include "kivoedit/ui/TaxonHeaderView.h"
#include "kivoedit/ui/TitlePage.h"

EditorPages::EditorPages(kivoedit::KeySession& session, QWidget* parent)
    : session_(session), control_(new QTabWidget(parent)) {
    control_->setObjectName("PageControl");
    kivoedit::KeyDocument* document = &session_.Document();
    title_ = new ::TitlePage(document);
    taxa_ = new KeyTreePage(document, kivoedit::KeySide::Taxa);
    states_ = new KeyTreePage(document, kivoedit::KeySide::States);
    const int nameColumnWidth =
        std::clamp(kivoedit::ReadNameColumnWidth(kDefaultNameColumnWidth),
                   TaxonHeaderView::kMinimumWidth, TaxonHeaderView::kMaximumWidth);
    data_ = new ::DataPage(document, nameColumnWidth);
    numeric_ = new ::NumericPage(document);
    index_ = new ::IndexPage(*document);
    for (KeyTreePage* page : {taxa_, states_}) {
        page->KeyIsOpen = [this] { return session_.IsOpen(); };
        page->NameFolder = [this] { return NameFolder(); };
    }
    data_->KeyIsOpen = [this] { return session_.IsOpen(); };
    numeric_->KeyIsOpen = [this] { return session_.IsOpen(); };
    AddPage(title_, QT_TRANSLATE_NOOP("EditorPages", "Title"));
    AddPage(taxa_, QT_TRANSLATE_NOOP("EditorPages", "Taxa"));
    AddPage(states_, QT_TRANSLATE_NOOP("EditorPages", "Character states"));
    AddPage(data_, QT_TRANSLATE_NOOP("EditorPages", "Data"));
    AddPage(numeric_, QT_TRANSLATE_NOOP("EditorPages", "Numeric characters"));
    AddPage(index_, QT_TRANSLATE_NOOP("EditorPages", "Index"));
}

EditorPages::~EditorPages() {
    for (auto page = all_.rbegin(); page != all_.rend(); ++page) delete *page;
}

void EditorPages::AddPage(EditorPage* page, const char* caption) {
    control_->addTab(page, QCoreApplication::translate("EditorPages", caption));
    all_.push_back(page);
}

EditorPage* EditorPages::Shown() const {
    return qobject_cast<EditorPage*>(control_->currentWidget());
}

void EditorPages::ShowChange() {
    const EditorPage* shown = Shown();
    for (EditorPage* page : all_) page->PageShown(page == shown);
}

std::string EditorPages::NameFolder() const {
    if (!session_.IsOpen() || session_.IsUnnamed()) return std::string();
    return session_.Folder().empty() ? std::string("./") : session_.Folder();
}

void EditorPages::Reset() {
    control_->hide();
    {
        QSignalBlocker quiet(control_);
        control_->setCurrentWidget(title_);
    }
    data_->Reset();
    taxa_->Reset();
    states_->Reset();
}

void EditorPages::ShowKey() {
    taxa_->EnableEditing();
    states_->EnableEditing();
    data_->EnableEditing();
    control_->show();
}

// A cell problem goes to the grid, a taxon's (or a pair's first taxon) to the taxa page, a
// state's to the states page, a numeric character's to its column, an index problem or an index
// button's picture to the Index page; a problem of the files as a whole has no place.
void EditorPages::GoTo(const kivoedit::KeyProblem& problem) {
    if (problem.numeric >= 0 && problem.numeric < session_.Document().NumericCount()) {
        control_->setCurrentWidget(numeric_);
        numeric_->SetCurrent(problem.numeric, std::max(problem.taxon, 0));
        numeric_->FocusMainView();
        return;
    }
    // The index's own problems are mended on its page, a button's with the button chosen.
    if (problem.kind == "index" || problem.indexButton >= 0) {
        control_->setCurrentWidget(index_);
        if (problem.indexButton >= 0) index_->Choose(problem.indexGroup, problem.indexButton);
        return;
    }
    const kivoedit::KeyDocument& document = session_.Document();
    const bool taxon = problem.taxon >= 0 && problem.taxon < document.TaxonCount();
    const bool state = problem.state >= 0 && problem.state < document.StateCount();
    if (taxon && state) {
        control_->setCurrentWidget(data_);
        data_->SetGridCurrent(problem.state + 1, problem.taxon);
        data_->DataGrid->setFocus();
    } else if (taxon) {
        control_->setCurrentWidget(taxa_);
        taxa_->SelectItem(problem.taxon);
    } else if (state) {
        control_->setCurrentWidget(states_);
        states_->SelectItem(problem.state);
    }
}
