#pragma once

#include <vector>

#include "kivowin/engine/Util.h"
#include "kivowin/ui/ListForm.h"

class QPushButton;

// What the character-state windows share: the bar with Present, Absent, Clear and Or, and a
// list of state items. A member says which states it lists; scoring requests go to the
// coordination, which refreshes every open window.
class TCharStateForm : public TListForm {
    Q_OBJECT
public:
    TCharStateForm(Manage::WindowKind kind, const QString& caption, QSize designSize);

    // Rebuilds the list from the engine.
    void LoadList() override;
    void OrButtonDraw() override;

    QPushButton* PresentButton = nullptr;
    QPushButton* AbsentButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* OrButton = nullptr;

protected:
    // The states the member lists, in its order. Called only while a key is open. A member whose
    // entries carry more than a state overrides LoadList instead and builds them with FillItems.
    virtual std::vector<int> ListedStates() { return {}; }
    // The numeric characters the member lists after its states, as lines with their answers.
    virtual std::vector<int> ListedMeasures() { return {}; }
    // Makes the list from the states and then the measures (FillItems).
    void FillList(const std::vector<int>& states, const std::vector<int>& measures = {});

    // Double click or Enter on an entry: cycles the state's score; on a measure, opens its row
    // in the Measurements window.
    virtual void KivoListBoxDblClick();
    void PresentButtonClick();
    void AbsentButtonClick();
    void ClearButtonClick();
    void OrButtonClick();

private:
    void Score(Util::TScoreRequest request);
};
