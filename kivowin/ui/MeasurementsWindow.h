#pragma once

#include "kivowin/ui/ChildForm.h"

class MeasurementsModel;
class QLabel;
class QPushButton;
class QTableView;

// The Measurements window: the key's numeric characters, each with its answer, unit and the
// matching taxa with a known value. Typing a value or a range in a row answers the character
// (Enter), clearing the row or Clear takes the answer back; every answer is a scoring request,
// so every open window follows. A text that is no answer is refused, and the line under the
// table says why.
class MeasurementsWindow : public TChildForm {
    Q_OBJECT
public:
    MeasurementsWindow();

    void LoadList() override;
    void ClearList() override;
    void RepaintList() override;
    // Selects the character's row, ready for typing, and gives it the keyboard.
    void FocusMeasure(int character) override;

    // The row whose answer the keys go to, -1 when none.
    int CurrentCharacter() const;

    QTableView* Table = nullptr;
    MeasurementsModel* Model = nullptr;
    QPushButton* ClearButton = nullptr;
    QLabel* Message = nullptr;  // why the last typed text was refused; empty otherwise

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The first time it shows, the window takes the size its rows need (up to 20 of them).
    void showEvent(QShowEvent* event) override;

private:
    void ClearButtonClick();
    void ShowRefusal(int character, const QString& reason);
    QSize ContentSize() const;

    bool fitted_ = false;
};
