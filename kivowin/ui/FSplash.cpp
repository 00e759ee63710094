#include "kivowin/ui/FSplash.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "kivowin/ui/Artwork.h"

namespace {

QLabel* Picture(QWidget* parent, QRect place, const QPixmap& picture) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(picture.scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

TSplashScreen::TSplashScreen() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("SplashScreen");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(304, 140);

    auto* panel = new QFrame(this);
    panel->setGeometry(rect());
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(4);
    panel->setAutoFillBackground(true);
    QPalette silver = panel->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    panel->setPalette(silver);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    Picture(panel, {22, 16, 107, 109}, artwork::Emblem());
    auto* logoPanel = new QFrame(panel);
    logoPanel->setGeometry(146, 32, 137, 77);
    logoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    logoPanel->setAutoFillBackground(true);
    QPalette white = logoPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    logoPanel->setPalette(white);
    Picture(logoPanel, {8, 9, 120, 60}, artwork::Logo());
    Picture(panel, {146, 112, 127, 19}, artwork::YearStrip());

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }

    FTimer = new QTimer(this);
    FTimer->setInterval(1750);
    connect(FTimer, &QTimer::timeout, this, &TSplashScreen::Timer1Timer);
    FTimer->start();
}

void TSplashScreen::Timer1Timer() {
    FTimer->stop();
    close();
}

void TSplashScreen::mousePressEvent(QMouseEvent*) {
    Timer1Timer();
}

void TSplashScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}
