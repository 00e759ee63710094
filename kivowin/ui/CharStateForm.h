#pragma once

#include <vector>

#include "ChildForm.h"
#include "KivoList.h"
#include "Util.h"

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
    QWidget* Panel1 = nullptr;
    QPushButton* PresentButton = nullptr;
    QPushButton* AbsentButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* OrButton = nullptr;

protected:
    // The states the member lists, in its order. Called only while a key is open.
    virtual std::vector<int> ListedStates() = 0;
    // Makes the list from the states; a record that cannot be read ends the loading there with
    // the file error shown, keeping the entries made before it.
    void FillList(const std::vector<int>& states);

    void KivoListBoxDblClick();
    void PresentButtonClick();
    void AbsentButtonClick();
    void ClearButtonClick();
    void OrButtonClick();

private:
    void Score(Util::TScoreRequest request);
};
