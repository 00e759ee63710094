#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ChildForm.h"
#include "KivoList.h"
#include "Util.h"

class ListFindBar;
class QPushButton;

// What the character-state windows share: the bar with Present, Absent, Clear and Or, and a
// list of state items. A member says which states it lists; scoring requests go to the
// coordination, which refreshes every open window.
class TCharStateForm : public TChildForm {
    Q_OBJECT
public:
    TCharStateForm(Manage::WindowKind kind, const QString& caption, QSize designSize);

    // Rebuilds the list from the engine.
    void LoadList() override;
    void ClearList() override;
    // Redraws the entries; their marks and counts are read while drawing.
    void RepaintList() override;
    void OrButtonDraw() override;

    QWidget* Body = nullptr;
    TKivoListBox* KivoListBox = nullptr;
    ListFindBar* FindBar = nullptr;  // Ctrl+F
    QWidget* Panel1 = nullptr;
    QPushButton* PresentButton = nullptr;
    QPushButton* AbsentButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* OrButton = nullptr;

protected:
    // The states the member lists, in its order. Called only while a key is open. A member whose
    // entries carry more than a state overrides LoadList instead and builds them with FillItems.
    virtual std::vector<int> ListedStates() { return {}; }
    // Makes the list from the states; a record that cannot be read ends the loading there with
    // the file error shown, keeping the entries made before it.
    void FillList(const std::vector<int>& states);
    // The same with items that `make` builds, one per position from 0 to count - 1.
    void FillItems(std::size_t count,
                   const std::function<std::unique_ptr<TIndicatorObj>(std::size_t)>& make);

    void KivoListBoxDblClick();
    void PresentButtonClick();
    void AbsentButtonClick();
    void ClearButtonClick();
    void OrButtonClick();

private:
    void Score(Util::TScoreRequest request);
};
