#pragma once

#include <QDialog>

class QPushButton;

// The About window: the emblem, the logo and the credits picture with an OK button, shown
// modally at every start and from the Help menu, centred over the client area of
// the main window it is given as its parent.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QPushButton* okButton() const { return FOkButton; }

private:
    void FormCreate();

    QPushButton* FOkButton = nullptr;
};
