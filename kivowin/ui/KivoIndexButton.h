#pragma once

#include <QPushButton>

// A button of the Index window; Entry is the number of the index entry it stands for.
class TKivoIndexButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    int Entry = 0;
};
