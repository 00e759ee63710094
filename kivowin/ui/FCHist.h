#pragma once

#include "kivowin/ui/CharStateForm.h"

// The History window: the states scored and the numeric characters answered, in the order they
// were first scored or answered. Delete removes an entry (the score or answer stays), Load
// replays a history list file, Save stores the list in the form Load reads.
class TCharHistory : public TCharStateForm {
    Q_OBJECT
public:
    TCharHistory();

    // Appends the state unless it is listed already.
    void AddIndic(int state) override;
    // Appends the numeric character's line unless it is listed already.
    void AddMeasure(int character) override;

    QPushButton* DeleteButton = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* SaveButton = nullptr;

protected:
    std::vector<int> ListedStates() override;
    std::vector<int> ListedMeasures() override;

private:
    // Whether an entry of the kind (a state, or a measure) stands for `index`.
    bool Lists(bool measure, int index) const;
    void DeleteButtonClick();
    void LoadButtonClick();
    void SaveButtonClick();
};
