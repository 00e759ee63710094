#pragma once

#include "kivowin/ui/CharStateForm.h"

// The History window: the states scored, in the order they were first scored. Delete removes
// an entry (the score stays), Load replays a history list file, Save stores the list in the
// form Load reads.
class TCharHistory : public TCharStateForm {
    Q_OBJECT
public:
    TCharHistory();

    // Appends the state unless it is listed already.
    void AddIndic(int state) override;

    QPushButton* DeleteButton = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* SaveButton = nullptr;

protected:
    std::vector<int> ListedStates() override;

private:
    void DeleteButtonClick();
    void LoadButtonClick();
    void SaveButtonClick();
};
