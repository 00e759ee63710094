#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The borderless about box: the emblem, the program's name and version, and the credits.
class TfrmAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAboutBox(QWidget* parent = nullptr);

    QFrame* BackgroundPanel;
    QLabel* KivoIcon;
    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Image2;
    QPushButton* OKButton;

    void OKButtonClick() { close(); }

protected:
    void showEvent(QShowEvent* event) override;
};
