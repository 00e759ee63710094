#pragma once

#include "CharStateForm.h"

// The Mismatched-states window: the states scored present or absent that contradict one taxon, in
// index order.
class TCharMiss : public TCharStateForm {
    Q_OBJECT
public:
    explicit TCharMiss(QWidget* parent = nullptr);

    // Shows the mismatches of `taxon`, captioned with its name (key bytes).
    void ShowTaxon(int taxon, const std::string& name);

    int Taxon = 0;
    const QString BaseCaption;

protected:
    std::vector<int> ListedStates() override;
    void showEvent(QShowEvent* event) override;

private:
    bool loaded_ = false;
};
