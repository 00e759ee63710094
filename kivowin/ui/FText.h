#pragma once

#include <QWidget>
#include <string>

class QPlainTextEdit;
class QPushButton;

// The notes window: a taxon's notes file shown as plain text, which can be neither edited nor
// selected. Several may be open at a time.
class TTextForm : public QWidget {
    Q_OBJECT
public:
    static constexpr long long MaxNotesBytes = 4LL * 1024 * 1024;

    explicit TTextForm(QWidget* parent = nullptr);

    // Shows the file's lines, its bytes read as Windows-1252. A file that is not a regular
    // file or is over MaxNotesBytes is refused: FileError, and the text stays as it was.
    void LoadFile(const std::string& path);
    // The same for text already read.
    void SetNotesText(const std::string& bytes);

    QWidget* TopPanel = nullptr;
    QPushButton* CloseButton = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

private:
    void CloseButtonClick();
};
