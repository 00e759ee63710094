#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kivoedit/model/KeyDocument.h"

class QAbstractItemView;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QRect;

// What the editor's pages share in their text boxes and the grid.
namespace kivoedit {

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
bool IsHistoryKey(const QKeyEvent& key);

// A text box would undo its own typing, and the grid would copy its current cell itself: their
// shortcut keys are left to the Edit menu, whose history and clipboard hold them. True when
// `event` was such a key (the filter takes it). `clipboardKeys`: Ctrl+C and Ctrl+V too.
bool LeaveShortcutToEditMenu(QEvent* event, bool clipboardKeys);

// The text typed into a name's box as the key's bytes. A character with no Windows-1252 byte is
// refused and the box goes back to its last accepted text; a name over the most a name holds is
// cut (which changes the box once more) after `overLength` is called. Nothing in either case.
std::optional<std::string> AcceptTypedName(QLineEdit* box, const std::function<void()>& overLength);

// What the window says when a typed taxon name or state description reaches the most it holds.
std::string OverLengthMessage(KeySide side);

// The rows and columns a grid's selection spans, as one rectangle (x a column, y a row); an
// empty rectangle when nothing is selected.
QRect SelectionBounds(const QAbstractItemView& grid);

// Selects the cells of rows `top`.. and columns `left`.. in a block of `rows` x `columns`, in
// place of the selection; nothing when the block leaves the grid.
void SelectCells(QAbstractItemView& grid, int top, int left, int rows, int columns);

}  // namespace kivoedit
