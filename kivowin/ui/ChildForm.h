#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QSize>
#include <vector>

#include "kivowin/engine/Manage.h"

class TKivoListBox;
class TMainForm;

// Where a child window opens when a command creates it.
enum class ChildPlacement {
    Free,                // in the default size, where it covers the least of the open windows
    Centred,             // centred on the main window's whole client area, in the given size
    CentredAtLeftWidth,  // centred, then moved so that its left edge is at LeftWidth (image)
    BesideSource         // beside the window it was opened from, once its list is known (subset,
                         // mismatched states); as Free when no window is active. The Matching
                         // Taxa window opened for one remaining taxon goes beside the active window
                         // the same way.
};

// The base of every child window: a sub-window of the main window's client area that keeps
// the registration contract of Manage::ChildWindow. It registers itself when constructed and
// unregisters when it closes (or is destroyed, whichever comes first); a closed form is
// destroyed. A subclass puts its content in with setWidget(), sets its caption with
// setWindowTitle(), and implements the list operations it offers. The main window it is shown
// in is given to ShowInFrame; a form shown otherwise stands alone.
class TChildForm : public QMdiSubWindow, public Manage::ChildWindow {
    Q_OBJECT

public:
    explicit TChildForm(Manage::WindowKind kind);
    ~TChildForm() override;

    Manage::WindowKind Kind() const final { return kind_; }
    void BringForward() override;
    void Place(int left, int top, int width, int height) override;
    void CloseWindow() override;

    // Adds the form to the client area of `frame`, places it and shows it. `size` is used by
    // the centred placements; the others use the default size of a new child window. Without a
    // frame the form is only shown.
    void ShowInFrame(TMainForm* frame, ChildPlacement placement, QSize size = {});

    // The size of a new child window in the frame it is shown in.
    QSize DefaultSize() const;
    // Where the frame's other shown windows are, for placing this one.
    std::vector<QRect> OthersInFrame() const;

    // For a form opened BesideSource: the first call places it beside the window it came
    // from, as large as `content` (the size its content needs) and the frame's room allow.
    // Later calls, and calls on other forms, do nothing.
    void FitBesideSource(QSize content);
    // True until such a form has been placed: the content size is worth measuring only then.
    bool AwaitsPlacement() const { return !source_.isNull(); }
    // Sizes the form to `content` (the size its content needs), at most `most` and the client
    // area, and moves it back inside the area if it would reach out. With `growOnly` it never
    // gets smaller. A form the user has sized (or an arrangement has placed) keeps its size.
    void FitToContent(QSize content, QSize most, bool growOnly);
    // The user (or an arrangement) has given the form its size.
    bool UserSized() const { return userSized_; }
    // The client area's size, or an empty size without a frame.
    QSize AreaSize() const;
    // The size a bar of buttons over a list needs: the bar's buttons or the widest line (bold,
    // as a scored line is drawn), and every line up to 30; a longer list scrolls.
    static QSize ListContentSize(const QWidget* bar, const TKivoListBox* list);

protected:
    // The list is loaded when the form is shown for the first time (not again when it is
    // restored from its minimized state); a form that does not call it is loaded by whoever
    // opens it.
    void LoadListWhenFirstShown() { loadOnFirstShow_ = true; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Subclasses that override it call this one last.
    void closeEvent(QCloseEvent* event) override;

private:
    // Sets the geometry as the form's own choice (not counted as the user's sizing).
    void SetOwnGeometry(const QRect& place);

    Manage::WindowKind kind_;
    bool registered_ = false;
    bool loadOnFirstShow_ = false;
    bool userSized_ = false;          // sized by the user or an arrangement, not by its content
    bool fitting_ = false;            // the form is sizing itself
    QPointer<TMainForm> frame_;       // the main window it was shown in
    QPointer<QMdiSubWindow> source_;  // the window it was opened from, until it is placed
};
