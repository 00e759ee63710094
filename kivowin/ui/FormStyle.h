#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

class QMdiSubWindow;
class QPushButton;
class QWidget;

// The look shared by the child windows: their fonts, the grey button bar along the top and
// its small bold buttons.
namespace formstyle {

constexpr int BarHeight = 19;
constexpr int ButtonWidth = 60;

// The desktop's sans-serif font at a pixel height ("System" of that height).
QFont SystemFont(int pixelHeight);
// The buttons' font ("Small Fonts" of 9 pixels, bold).
QFont ButtonFont();

// A grey bar without bevel at the top of `form`, BarHeight pixels high, as wide as the form.
QWidget* MakeButtonBar(QWidget* form);
// A button of the bar at `left`, with its caption (with an "&" accelerator) and hint; it is
// widened to its caption as FitButtonCaptions does.
QPushButton* MakeBarButton(QWidget* bar, int left, const QString& caption, const QString& hint,
                           int width = ButtonWidth);

// Widens the push buttons placed on `bar` so that every caption fits (a translation may run
// longer than the English): the buttons that share a left edge make a column as wide as its
// widest caption needs, at least its width as placed, and the columns to its right move over
// by as much. Call again after a caption changes; the places first given stay the design.
void FitButtonCaptions(QWidget* bar);
// The width a push button needs to show its caption whole in its own font and style.
int CaptionFitWidth(const QPushButton* button);

// Shows a file error as the program's error box does: the file's name and the system's
// description.
void ShowFileError(const std::string& fileName, const std::string& description);
// Runs `read`; a FileError it throws is shown so, and the answer is false.
bool ReadOrShowFileError(const std::function<void()>& read);

// The colours of the frame and the index: the older program's (a green bar, an aqua count,
// a navy background, an olive index, black text), or with the Mode menu's "Desktop colours"
// the desktop palette's, light or dark, so that text keeps the desktop's contrast.
struct FrameColours {
    QColor bar, count, countText, background, index, indexText;
};
FrameColours CurrentFrameColours();

// The content of a child window, of its design size.
QWidget* MakeBody(QMdiSubWindow* form, QSize designSize);

}  // namespace formstyle
