#pragma once

#include <QString>
#include <QWidget>
#include <string>

class QLineEdit;

// The Edit menu's commands that are offered on some pages only.
enum class EditCommand {
    CopyWithNames,  // copy a block with its taxon and state names
    Fill,           // fill the selected cells with one code
    Find,           // Find...: the find bar, or a find box of the page's own
    FindAgain,      // Find next and Find previous with the find bar
};

// A page of the editor's main window as the window's menus see it: which Edit commands it
// offers, and those commands. The window routes the Edit menu to the page shown and does not
// ask which page that is; a page does nothing for a command it does not take.
class EditorPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual bool Offers(EditCommand command) const;

    // The page shown or left.
    virtual void PageShown(bool shown);
    // After an undo or redo, with the page shown or not.
    virtual void AfterHistoryStep(bool shown);

    // Copy and paste with the clipboard (`text` is the clipboard's text).
    virtual void CopyToClipboard(bool withNames);
    virtual void PasteFromClipboard(const QString& text);
    // Whether Copy (or Paste) in the focused text box `box` goes to the page instead.
    virtual bool TakesClipboardFrom(QLineEdit* box, bool copying) const;
    // Sets the selected cells to `code`.
    virtual void FillSelection(char code);

    // Find...: true when the page has a find box of its own, which then takes the focus.
    virtual bool FocusOwnFindBox();
    // The find bar has opened, on this page or another: a page that finds from its last match
    // looks from its current item again.
    virtual void FindBarOpened();
    // The next (or previous) match of `query` shown; false when none.
    virtual bool FindItem(const std::string& query, bool forward, bool typed);
    // The page's main view takes the focus (the find bar has closed).
    virtual void FocusMainView();

    // Edit/Move to...: asks for the number and moves the selected item there; false when the
    // page has no item selected to move.
    virtual bool AskMoveTo();
    // Moves the selected item to place `number` (from 1); false when nothing moved.
    virtual bool MoveSelectedTo(int number);

signals:
    // A notice for the window's status line.
    void Notice(const QString& text);
};
