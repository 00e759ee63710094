#include "TaxonForm.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

#include "FText.h"
#include "FormStyle.h"
#include "IdentificationTools.h"
#include "ListFindBar.h"
#include "Manage.h"
#include "Util.h"
#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/KeyReference.h"

TTaxonForm::TTaxonForm(Manage::WindowKind kind, const QString& caption, int fontHeight,
                       std::uint8_t option)
    : TChildForm(kind), option_(option) {
    setWindowTitle(caption);
    Body = formstyle::MakeBody(this, QSize(256, 208));
    Body->setFont(formstyle::SystemFont(fontHeight));
    auto* layout = new QVBoxLayout(Body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = formstyle::MakeButtonBar(Body);
    ImageButton = formstyle::MakeBarButton(Panel1, 0, "Image", QString());
    NotesButton = formstyle::MakeBarButton(Panel1, 60, "Notes", QString());
    ImageButton->setEnabled(false);
    NotesButton->setEnabled(false);
    KivoListBox = new TKivoListBox(Body);
    KivoListBox->setFont(formstyle::SystemFont(fontHeight));
    layout->addWidget(Panel1);
    layout->addWidget(KivoListBox);
    FindBar = ListFindBar::Attach(this, layout, KivoListBox);
    setFocusProxy(KivoListBox);
    connect(ImageButton, &QPushButton::clicked, this, [this] { ImageButtonClick(); });
    connect(NotesButton, &QPushButton::clicked, this, &TTaxonForm::NotesButtonClick);
    connect(KivoListBox, &TKivoListBox::Click, this, [this] { KivoListBoxClick(); });
    AddContextMenu();
}

void TTaxonForm::AddContextMenu() {
    auto* describe = new QAction("&Describe", KivoListBox);
    describe->setObjectName("DescribeTaxon");
    connect(describe, &QAction::triggered, this, [this] {
        const int taxon = KivoListBox->SelectedIndic();
        if (taxon >= 0) platform::RunCommand([taxon] { idtools::ShowDescription(taxon); });
    });
    auto* compare = new QAction("&Compare...", KivoListBox);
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
    std::vector<std::unique_ptr<TIndicatorObj>> items;
    try {
        for (int taxon : ListedTaxa()) items.push_back(MakeIndicator(ikTaxon, taxon, 0, option_));
    } catch (const keyformat::FileError& error) {
        KivoListBox->AssignItems(std::move(items));
        formstyle::ShowFileError(error.fileName(), error.description());
        return;
    }
    KivoListBox->AssignItems(std::move(items));
    if (AwaitsPlacement()) FitBesideSource(ListContentSize(Panel1, KivoListBox));
}

void TTaxonForm::ClearList() {
    KivoListBox->Clear();
}

void TTaxonForm::RepaintList() {
    KivoListBox->RepaintItems();
}

void TTaxonForm::EnableButtonsForSelection() {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item == nullptr) return;
    ImageButton->setEnabled(item->ImageName.has_value());
    NotesButton->setEnabled(item->NotesName.has_value());
}

std::string TTaxonForm::NotesNotFoundMessage(const std::string& name) {
    return "Sorry, the notes file \"" + name + "\" could not be found.";
}

std::string TTaxonForm::ImageNotFoundMessage(const std::string& name) {
    return "Sorry, the image file \"" + name + "\" could not be found.";
}

std::string TTaxonForm::CompanionMessage(const std::string& kind, const std::string& name,
                                         keyref::Lookup status) {
    if (status == keyref::Lookup::Outside)
        return "Sorry, the " + kind + " file \"" + name + "\" is not in the key's folder.";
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
    Manage::ShowText("Notes:  " + ItemName(*item), *path);
}
