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

std::vector<int> TCharHistory::ListedMeasures() {
    return Util::MeasuredCharacters();
}

bool TCharHistory::Lists(bool measure, int index) const {
    for (int position = 0; position < KivoListBox->Count(); ++position) {
        const TIndicatorObj* item = KivoListBox->Item(position);
        if (item->Index == index && item->IsMeasure() == measure) return true;
    }
    return false;
}

void TCharHistory::AddIndic(int state) {
    if (Lists(false, state)) return;
    formstyle::ReadOrShowFileError([&] { KivoListBox->AddItem(MakeIndicator(ikState, state)); });
}

void TCharHistory::AddMeasure(int character) {
    if (character < 0 || character >= Util::NumericCount() || Lists(true, character)) return;
    KivoListBox->AddItem(MakeMeasure(character));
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
    HistoryFile::Replay replay;
    replay.addIndic = [this](int state) { AddIndic(state); };
    replay.score = Manage::ScoreAndRefresh;
    replay.listMeasure = [this](int character) { AddMeasure(character); };
    replay.measure = [](int character, const MeasureAnswer::Answer& answer) {
        Manage::MeasureAndRefresh(character, answer);
    };
    const std::optional<keyformat::FileError> error =
        HistoryFile::Load(*path, replay, Util::NumericCount());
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
    std::vector<HistoryFile::Entry> entries;
    entries.reserve(static_cast<std::size_t>(KivoListBox->Count()));
    for (int position = 0; position < KivoListBox->Count(); ++position) {
        const TIndicatorObj* item = KivoListBox->Item(position);
        entries.push_back({item->IsMeasure(), item->Index});
    }
    const std::string text =
        HistoryFile::Format(Util::ProgramIdentification(), entries,
                            [](int character) { return Util::MeasureOf(character); });
    formstyle::ReadOrShowFileError([&] { HistoryFile::Write(*path, text); });
}
