#include "kivoedit/ui/FindCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "kivoedit/model/KeySession.h"
#include "kivoedit/ui/EditorPage.h"
#include "kivoedit/ui/EditorPages.h"
#include "kivoedit/ui/FindBar.h"
#include "kivoedit/ui/MenuCommand.h"
#include "platform/qt/QtText.h"

FindCommands::FindCommands(kivoedit::KeySession& session, EditorPages& pages, QWidget* barParent)
    : session_(session), pages_(pages), bar_(new ::FindBar(barParent)) {
    connect(bar_, &::FindBar::FindRequested, this,
            [this](bool forward, bool typed) { FindNext(forward, typed); });
    connect(bar_, &::FindBar::Closed, this, [this] { pages_.Shown()->FocusMainView(); });
}

void FindCommands::AddActionsTo(QMenu* edit) {
    find_ = AddMenuCommand(edit, "EditFind", tr("&Find..."), this, [this] { Find(); });
    find_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_F));
    findNext_ = AddMenuCommand(edit, "EditFindNext", tr("Find &next"), this,
                               [this] { FindNext(true, false); });
    findNext_->setShortcut(QKeySequence(Qt::Key_F3));
    findPrevious_ = AddMenuCommand(edit, "EditFindPrevious", tr("Find &previous"), this,
                                   [this] { FindNext(false, false); });
    findPrevious_->setShortcut(QKeySequence(Qt::ShiftModifier | Qt::Key_F3));
}

void FindCommands::UpdateActions(const EditorPage& page) {
    find_->setEnabled(page.Offers(EditCommand::Find));
    for (QAction* again : {findNext_, findPrevious_})
        again->setEnabled(page.Offers(EditCommand::FindAgain));
}

void FindCommands::Find() {
    EditorPage* page = pages_.Shown();
    if (page->FocusOwnFindBox()) return;
    if (!session_.IsOpen() || !page->Offers(EditCommand::FindAgain)) return;
    for (EditorPage* each : pages_.All()) each->FindBarOpened();
    bar_->Open();
}

void FindCommands::FindNext(bool forward, bool typed) {
    EditorPage* page = pages_.Shown();
    if (!session_.IsOpen() || bar_->isHidden() || !page->Offers(EditCommand::FindAgain)) return;
    const std::string query = platform::FromQString(bar_->Text()).value_or(std::string());
    bar_->ShowFound(page->FindItem(query, forward, typed));
}
