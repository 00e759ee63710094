#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "keyformat/FileError.h"
#include "kivowin/ui/ChildForm.h"
#include "kivowin/ui/KivoList.h"

class ListFindBar;
class QVBoxLayout;

// What the list windows share: a button bar over a list of items, with the find field below
// it. The list is filled from items made one by one; a record that cannot be read ends the
// filling there with the file error shown, keeping the entries made before it.
class TListForm : public TChildForm {
    Q_OBJECT
public:
    void ClearList() override;
    // Redraws the entries; their marks and counts are read while drawing.
    void RepaintList() override;

    QWidget* Body = nullptr;
    TKivoListBox* KivoListBox = nullptr;
    ListFindBar* FindBar = nullptr;  // Ctrl+F
    QWidget* Panel1 = nullptr;

protected:
    // The caption, the size of the content as designed and the pixel height of its font.
    TListForm(Manage::WindowKind kind, const QString& caption, QSize designSize, int fontHeight);

    // Puts the list under the bar, once the bar's buttons are made (Tab reaches them first).
    void AddList();
    // Makes the list from items that `make` builds, one per position from 0 to count - 1. A
    // window opened beside another is then placed to fit its list.
    void FillItems(std::size_t count,
                   const std::function<std::unique_ptr<TIndicatorObj>(std::size_t)>& make);
    // The same for a long list: `check` is called on every position first and throws the
    // FileError that `make` would (cheaply, without making the item); `make` then builds each
    // item when it is first shown or asked for, and the rows before a failing one are kept.
    void FillItemsOnDemand(std::size_t count,
                           std::function<std::unique_ptr<TIndicatorObj>(std::size_t)> make,
                           const std::function<void(std::size_t)>& check);
    // Called once the list is filled: `placed` says that the fill has just placed the form
    // beside its source. A form that follows its list's size fits itself here.
    virtual void ListFilled(bool /*placed*/) {}
    // Sizes the form to its list (FitToContent), unless the user has sized it.
    void FitToList(QSize most, bool growOnly);

private:
    // After a fill: the file error that ended it, or the placing and ListFilled.
    void Filled(const std::optional<keyformat::FileError>& failure);

    QVBoxLayout* layout_ = nullptr;
};
