#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The progress window of the data matrix rearrangement: a message and a gauge from 0 to 100.
// It has no close box and no handlers of its own.
class TfrmOneMoment : public QDialog {
    Q_OBJECT

public:
    explicit TfrmOneMoment(QWidget* parent = nullptr);

    QLabel* Label1;
    QProgressBar* Gauge;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
