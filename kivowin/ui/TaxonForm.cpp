#include "kivowin/ui/TaxonForm.h"

#include <QAction>
#include <QPushButton>
#include <memory>

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FText.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/IdentificationTools.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/KeyReference.h"
#include "platform/qt/QtText.h"

TTaxonForm::TTaxonForm(Manage::WindowKind kind, const QString& caption, int fontHeight,
                       std::uint8_t option)
    : TListForm(kind, caption, QSize(256, 208), fontHeight), option_(option) {
    ImageButton = formstyle::MakeBarButton(Panel1, 0, tr("Image"), QString());
    NotesButton = formstyle::MakeBarButton(Panel1, 60, tr("Notes"), QString());
    ImageButton->setEnabled(false);
    NotesButton->setEnabled(false);
    AddList();
    connect(ImageButton, &QPushButton::clicked, this, [this] { ImageButtonClick(); });
    connect(NotesButton, &QPushButton::clicked, this, &TTaxonForm::NotesButtonClick);
    connect(KivoListBox, &TKivoListBox::Click, this, [this] { KivoListBoxClick(); });
    AddContextMenu();
}

void TTaxonForm::AddContextMenu() {
    auto* describe = new QAction(tr("&Describe"), KivoListBox);
    describe->setObjectName("DescribeTaxon");
    connect(describe, &QAction::triggered, this, [this] {
        const int taxon = KivoListBox->SelectedIndic();
        if (taxon >= 0) platform::RunCommand([taxon] { idtools::ShowDescription(taxon); });
    });
    auto* compare = new QAction(tr("&Compare..."), KivoListBox);
    compare->setObjectName("CompareTaxa");
    connect(compare, &QAction::triggered, this,
            [this] { platform::RunCommand([this] { idtools::CompareTaxa(this); }); });
    KivoListBox->addAction(describe);
    KivoListBox->addAction(compare);
    KivoListBox->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TTaxonForm::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    std::vector<int> taxa;
    if (!formstyle::ReadOrShowFileError([&] { taxa = ListedTaxa(); })) return;
    // Up to 10,000 taxa: each row is made when it shows, its taxon's record checked here.
    const auto listed = std::make_shared<const std::vector<int>>(std::move(taxa));
    FillItemsOnDemand(
        listed->size(),
        [listed, option = option_](std::size_t i) -> std::unique_ptr<TIndicatorObj> {
            if (!Util::KeyOpen()) return nullptr;
            return MakeIndicator(ikTaxon, (*listed)[i], 0, option);
        },
        [listed](std::size_t i) { Util::CheckTaxonText((*listed)[i]); });
}

void TTaxonForm::EnableButtonsForSelection() {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item == nullptr) return;
    ImageButton->setEnabled(item->ImageName.has_value());
    NotesButton->setEnabled(item->NotesName.has_value());
}

std::string TTaxonForm::NotesNotFoundMessage(const std::string& name) {
    return platform::MessageText(tr("Sorry, the notes file \"%1\" could not be found.")
                                     .arg(platform::MessageToQString(name)));
}

std::string TTaxonForm::ImageNotFoundMessage(const std::string& name) {
    return platform::MessageText(tr("Sorry, the image file \"%1\" could not be found.")
                                     .arg(platform::MessageToQString(name)));
}

std::string TTaxonForm::CompanionMessage(const std::string& kind, const std::string& name,
                                         keyref::Lookup status) {
    if (status == keyref::Lookup::Outside) {
        const QString text = kind == "notes"
                                 ? tr("Sorry, the notes file \"%1\" is not in the key's folder.")
                                 : tr("Sorry, the image file \"%1\" is not in the key's folder.");
        return platform::MessageText(text.arg(platform::MessageToQString(name)));
    }
    return kind == "notes" ? NotesNotFoundMessage(name) : ImageNotFoundMessage(name);
}

void TTaxonForm::NotesButtonClick() {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item == nullptr || !item->NotesName) return;
    const std::string name = *item->NotesName;
    const keyref::Located notes = keyref::Locate(Util::Folder(), name);
    if (notes.status != keyref::Lookup::Found) {
        platform::ShowMessage(platform::MessageKind::Information,
                              CompanionMessage("notes", name, notes.status));
        return;
    }
    const std::optional<std::string> path = notes.path;
    try {
        keyformat::ReadTextFile(*path, TTextForm::MaxNotesBytes);
    } catch (const keyformat::FileError& error) {
        platform::ReportFileError(error);
        return;
    }
    Manage::ShowText(
        platform::MessageText(tr("Notes:  %1").arg(platform::ToQString(ItemName(*item)))), *path);
}
