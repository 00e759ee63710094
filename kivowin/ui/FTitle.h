#pragma once

#include <QDialog>
#include <cstddef>
#include <string>
#include <vector>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

// One line of the title page: where its label goes and what it shows (Windows-1252).
struct TitleLine {
    int top = 0;
    std::string text;
};

// The lines of a title file laid out on a panel of the given height: the step is 18 pixels,
// or less so that all lines fit, and the block is centred vertically. Each line loses its
// outer spaces and a leading character of code 3, and its first "(c)" becomes the sign (c).
// At most TitleLinesShown(panelHeight) lines are laid out: one a pixel.
std::vector<TitleLine> LayoutTitleLines(const std::vector<std::string>& lines, int panelHeight);
std::size_t TitleLinesShown(int panelHeight);

// The first `most` lines of the open key's title file `name`, read line by line; a file that
// cannot be read is reported in the error box and gives the lines read before the error.
std::vector<std::string> ReadTitleLines(const std::string& name,
                                        std::size_t most = static_cast<std::size_t>(-1));

// The title page of the open key, shown modally: OK and Escape accept the key, any other way
// of closing it (the close box) declines it.
class TKeyTitle : public QDialog {
    Q_OBJECT

public:
    explicit TKeyTitle(QWidget* parent = nullptr);

    QFrame* panel() const { return FPanel; }
    const std::vector<QLabel*>& lineLabels() const { return FLabels; }
    QPushButton* okButton() const { return FOkButton; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();

    QFrame* FPanel = nullptr;
    QPushButton* FOkButton = nullptr;
    std::vector<QLabel*> FLabels;
};
