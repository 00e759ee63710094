#include "kivowin/ui/FImage.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "kivowin/engine/Util.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/JpegDecoder.h"
#include "kivowin/ui/TaxonForm.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/KeyReference.h"
#include "platform/qt/QtText.h"

TImageForm::TImageForm() : TChildForm(Manage::WindowKind::ImageForm) {
    setWindowTitle(tr("Image Form"));
    Body = formstyle::MakeBody(this, QSize(DesignWidth, DesignHeight));
    Body->setFont(formstyle::SystemFont(13));
    Panel1 = formstyle::MakeButtonBar(Body);
    Panel1->setFixedWidth(4096);
    NextButton = formstyle::MakeBarButton(Panel1, 0, tr("Next"), tr("Display the next image"));
    PrevButton =
        formstyle::MakeBarButton(Panel1, 60, tr("Previous"), tr("Display the previous image"));
    CloseButton = formstyle::MakeBarButton(Panel1, 120, tr("Close"), tr("Close this window"), 71);
    NextButton->setEnabled(false);
    PrevButton->setEnabled(false);
    Image1 = new QLabel(Body);
    Image1->setScaledContents(true);
    Image1->setGeometry(0, formstyle::BarHeight, 0, 0);
    connect(NextButton, &QPushButton::clicked, this, &TImageForm::NextButtonClick);
    connect(PrevButton, &QPushButton::clicked, this, &TImageForm::PrevButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TImageForm::CloseButtonClick);
}

void TImageForm::ShowFile(const std::string& caption, const std::string& reference) {
    setWindowTitle(platform::ToQString(caption));
    ShowImages(reference);
}

std::string TImageForm::ImageFileName(const std::string& reference, int) {
    return keyref::ImageFileName(reference);
}

bool TImageForm::ShowImages(const std::string& reference) {
    BaseName = reference;
    ImageNumber = 1;
    const std::string name = ImageFileName(BaseName, 1);
    series_.clear();
    // The unnumbered file comes first when found, then numbers 1, 2, ... up to the first gap: with
    // the plain file, 01, 02 and 04 on disk the series has three entries and 04 is left out.
    const keyref::Located first = keyref::Locate(Util::Folder(), name);
    if (first.status == keyref::Lookup::Found) series_.push_back(first.path);
    for (int k = 1; k <= keyref::kMostSeriesPictures; ++k) {
        auto numbered =
            keyref::Resolve(Util::Folder(), keyref::NumberedFileName(BaseName, k, ".JPG", true));
        if (!numbered) break;
        series_.push_back(*numbered);
    }
    if (series_.empty()) {
        platform::ShowMessage(platform::MessageKind::Information,
                              TTaxonForm::CompanionMessage("image", name, first.status));
        CloseWindow();
        return false;
    }
    ShowNumber(1);
    return true;
}

void TImageForm::ShowNumber(int number) {
    // The number moves before the decoding, so a file that fails still counts as the current one
    // and the buttons can step past it.
    ImageNumber = number;
    LoadImageFile(series_[static_cast<std::size_t>(number - 1)]);
    UpdateStepButtons();
}

void TImageForm::UpdateStepButtons() {
    const int count = static_cast<int>(series_.size());
    // In a series of three, number 1 enables Next alone, 2 enables both and 3 Previous alone.
    NextButton->setEnabled(ImageNumber < count);
    PrevButton->setEnabled(ImageNumber > 1 && count > 1);
}

bool TImageForm::LoadImageFile(const std::string& path) {
    // The old picture is dropped first, so after a failure jpeg_ is null and FitImage returns
    // without placing anything.
    jpeg_ = QImage();
    pictureSize_ = QSize();
    Image1->clear();
    platform::BusyGuard busy;
    const QSize area(Body->width(), Body->height() - Panel1->height());
    jpeg::DecodeResult result = jpeg::DecodeJpegFile(path, area);
    if (!result.ok()) {
        Image1->setGeometry(0, Panel1->height(), 0, 0);
        formstyle::ShowFileError(path, result.error);
        return false;
    }
    jpeg_ = std::move(result.image);
    pictureSize_ = result.sourceSize;
    Image1->setPixmap(QPixmap::fromImage(jpeg_));
    FitImage();
    return true;
}

void TImageForm::FitImage() {
    if (jpeg_.isNull()) return;
    // The rectangle follows from the size of the picture in the file, not from that of the decoded
    // jpeg_.
    Image1->setGeometry(jpeg::FitImageRect(Body->size(), Panel1->height(), pictureSize_));
}

void TImageForm::NextButtonClick() {
    if (ImageNumber < static_cast<int>(series_.size())) ShowNumber(ImageNumber + 1);
}

void TImageForm::PrevButtonClick() {
    if (ImageNumber > 1) ShowNumber(ImageNumber - 1);
}

void TImageForm::CloseButtonClick() {
    CloseWindow();
}
