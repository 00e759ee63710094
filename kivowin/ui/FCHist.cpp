#include "kivowin/ui/FCHist.h"

#include <QPushButton>

#include "kivowin/engine/HistoryFile.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FormStyle.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/qt/QtText.h"

namespace {

const char* const kFilter = QT_TRANSLATE_NOOP("TCharHistory", "History List File (*.HIS)");

}  // namespace

TCharHistory::TCharHistory()
    : TCharStateForm(Manage::WindowKind::CharHistory, tr("Character State History"),
                     QSize(416, 144)) {
    LoadListWhenFirstShown();
    Body->setFont(formstyle::SystemFont(17));
    KivoListBox->setFont(formstyle::SystemFont(13));
    DeleteButton = formstyle::MakeBarButton(
        Panel1, 240, tr("&Delete"), tr("Remove the highlighted character state from this window"));
    LoadButton =
        formstyle::MakeBarButton(Panel1, 300, tr("&Load"), tr("Load a history list from a file"));
    SaveButton =
        formstyle::MakeBarButton(Panel1, 360, tr("&Save"), tr("Save this history list to a file"));
    connect(DeleteButton, &QPushButton::clicked, this, &TCharHistory::DeleteButtonClick);
    connect(LoadButton, &QPushButton::clicked, this, &TCharHistory::LoadButtonClick);
    connect(SaveButton, &QPushButton::clicked, this, &TCharHistory::SaveButtonClick);
}

std::vector<int> TCharHistory::ListedStates() {
    std::vector<int> states;
    for (int s = 0; s < Util::StateCount(); ++s)
        if (Util::ScoreCode(s) != Util::scNone) states.push_back(s);
    return states;
}

void TCharHistory::AddIndic(int state) {
    for (int position = 0; position < KivoListBox->Count(); ++position)
        if (KivoListBox->Item(position)->Index == state) return;
    formstyle::ReadOrShowFileError([&] { KivoListBox->AddItem(MakeIndicator(ikState, state)); });
}

void TCharHistory::DeleteButtonClick() {
    const int position = KivoListBox->SelectedPosition();
    if (position >= 0) KivoListBox->DeleteItem(position);
}

void TCharHistory::LoadButtonClick() {
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Load History List"));
    request.filter = platform::MessageText(tr(kFilter));
    request.defaultSuffix = "HIS";
    request.initialPath = Util::Folder();  // beside the key, not where the program started
    const std::optional<std::string> path = platform::CurrentDialogs().OpenFile(request);
    if (!path) return;
    const std::optional<keyformat::FileError> error = HistoryFile::Load(
        *path, [this](int state) { AddIndic(state); }, Manage::ScoreAndRefresh);
    if (error) platform::ReportFileError(*error);
}

void TCharHistory::SaveButtonClick() {
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Save History List"));
    request.filter = platform::MessageText(tr(kFilter));
    request.defaultSuffix = "HIS";
    request.initialPath = Util::Folder();
    const std::optional<std::string> path = platform::CurrentDialogs().SaveFile(request);
    if (!path) return;
    std::vector<int> states;
    states.reserve(static_cast<std::size_t>(KivoListBox->Count()));
    for (int position = 0; position < KivoListBox->Count(); ++position)
        states.push_back(KivoListBox->Item(position)->Index);
    formstyle::ReadOrShowFileError([&] { HistoryFile::Write(*path, HistoryFile::Format(states)); });
}
