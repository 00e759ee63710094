#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "kivowin/ui/ChildForm.h"

class QLabel;
class QPushButton;

// The image window: a JPEG picture of a taxon or of a group of states, fitted below the button
// bar. Where the key has a numbered series of pictures for the reference (the reference, 01,
// 02, ... and ".JPG"), Next and Previous step through it; otherwise they stay disabled.
class TImageForm : public TChildForm {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 469;
    static constexpr int DesignHeight = 534;

    TImageForm();

    // Caption (key bytes) and the image reference to show.
    void ShowFile(const std::string& caption, const std::string& reference) override;

    // Shows the picture of an image reference; when there is none, says so and closes the
    // window. False when the window closes.
    bool ShowImages(const std::string& reference);
    // Replaces the shown picture by the file's; a file that cannot be decoded is reported and
    // leaves no picture. False then.
    bool LoadImageFile(const std::string& path);
    // Places and sizes the picture below the bar.
    void FitImage();

    // The file name of a reference's picture (the reference raised to upper case, ".JPG").
    static std::string ImageFileName(const std::string& reference, int number);

    const QImage& Jpeg() const { return jpeg_; }
    QSize PictureSize() const { return pictureSize_; }
    std::string BaseName;
    int ImageNumber = 1;
    // The files of the picture series now shown, in order.
    const std::vector<std::string>& Series() const { return series_; }

    QWidget* Body = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* PrevButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* Image1 = nullptr;

private:
    void ShowNumber(int number);
    void UpdateStepButtons();
    void NextButtonClick();
    void PrevButtonClick();
    void CloseButtonClick();

    QImage jpeg_;
    QSize pictureSize_;
    std::vector<std::string> series_;
};
