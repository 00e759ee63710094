#pragma once

#include <string>

#include "keyformat/TextFile.h"
#include "kivowin/ui/ChildForm.h"

class QPlainTextEdit;
class QPushButton;

// The notes window: a taxon's notes file shown as plain text, which can be neither edited nor
// selected. Several may be open at a time.
class TTextForm : public TChildForm {
    Q_OBJECT
public:
    static constexpr long long MaxNotesBytes = keyformat::kMaxNotesFileBytes;

    TTextForm();

    // Caption (key bytes) and the notes file; a file that cannot be read is reported and
    // the window closes.
    void ShowFile(const std::string& caption, const std::string& file) override;

    // Shows the file's lines, its bytes read as Windows-1252. A file that is not a regular
    // file or is over MaxNotesBytes is refused: FileError, and the text stays as it was.
    void LoadFile(const std::string& path);
    // The same for text already read.
    void SetNotesText(const std::string& bytes);

    QWidget* Body = nullptr;
    QWidget* TopPanel = nullptr;
    QPushButton* CloseButton = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

private:
    void CloseButtonClick();
};
