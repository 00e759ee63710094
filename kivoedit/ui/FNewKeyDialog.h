#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the numbers of taxa and character states of a new key. The answer is in NumTaxa and
// NumChars (1 to 999 each) when the dialog ends with Accepted.
class TfrmNewKeyDialog : public QDialog {
    Q_OBJECT

public:
    explicit TfrmNewKeyDialog(QWidget* parent = nullptr);

    int NumTaxa = 0;
    int NumChars = 0;

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* butOK;
    QPushButton* butCancel;

    // The key filter of both boxes: whether `typed` may go into a box that holds `text`.
    static bool EditKeyPress(const QString& text, QChar typed);

    void butOKClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
