#pragma once

#include <QWidget>

class QTimer;

// The splash window of the start: the emblem, the logo and the year, until its timer fires
// after 1.75 seconds or the user clicks it. It says so by Closed() and is destroyed.
class TSplashScreen : public QWidget {
    Q_OBJECT

public:
    TSplashScreen();

    QTimer* timer() const { return FTimer; }
    // The handler of the timer and of a click anywhere on the window.
    void Timer1Timer();

signals:
    void Closed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer* FTimer = nullptr;
};
