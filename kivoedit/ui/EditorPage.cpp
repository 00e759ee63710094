#include "kivoedit/ui/EditorPage.h"

// A page offers nothing and takes no command until it says otherwise.
bool EditorPage::Offers(EditCommand) const {
    return false;
}

void EditorPage::PageShown(bool) {}

void EditorPage::AfterHistoryStep(bool) {}

void EditorPage::CopyToClipboard(bool) {}

void EditorPage::PasteFromClipboard(const QString&) {}

bool EditorPage::TakesClipboardFrom(QLineEdit*, bool) const {
    return false;
}

void EditorPage::FillSelection(char) {}

bool EditorPage::FocusOwnFindBox() {
    return false;
}

void EditorPage::FindBarOpened() {}

bool EditorPage::FindItem(const std::string&, bool, bool) {
    return false;
}

void EditorPage::FocusMainView() {}

bool EditorPage::AskMoveTo() {
    return false;
}

bool EditorPage::MoveSelectedTo(int) {
    return false;
}
