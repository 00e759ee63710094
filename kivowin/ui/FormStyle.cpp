#include "kivowin/ui/FormStyle.h"
#include "kivowin/engine/Manage.h"

#include <QApplication>
#include <QPalette>

#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "keyformat/FileError.h"
#include "kivowin/ui/FormBody.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/Win1252.h"

namespace formstyle {

FrameColours CurrentFrameColours() {
    if (!Manage::DesktopColours()) {
        return {QColor(0, 128, 0), QColor(0, 255, 255), Qt::black,
                QColor(0, 0, 128), QColor(128, 128, 0), Qt::black};
    }
    const QPalette desktop = QApplication::palette();
    return {desktop.color(QPalette::Window),        desktop.color(QPalette::Base),
            desktop.color(QPalette::Text),          desktop.color(QPalette::Dark),
            desktop.color(QPalette::AlternateBase), desktop.color(QPalette::Text)};
}

QFont SystemFont(int pixelHeight) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

QFont ButtonFont() {
    QFont font = SystemFont(9);
    font.setBold(true);
    return font;
}

QWidget* MakeButtonBar(QWidget* form) {
    auto* bar = new QWidget(form);
    bar->setObjectName("Panel1");
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    bar->setPalette(palette);
    bar->setFixedHeight(BarHeight);
    return bar;
}

QPushButton* MakeBarButton(QWidget* bar, int left, const QString& caption, const QString& hint,
                           int width) {
    auto* button = new QPushButton(caption, bar);
    button->setFont(ButtonFont());
    button->setToolTip(hint);
    button->setGeometry(left, 0, width, BarHeight);
    button->setFocusPolicy(Qt::TabFocus);
    // Black captions while the button can be pressed; a disabled one keeps the style's greyed
    // text, as the main window's buttons do.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

void ShowFileError(const std::string& fileName, const std::string& description) {
    platform::ReportFileError(keyformat::FileError(fileName, description));
}

bool ReadOrShowFileError(const std::function<void()>& read) {
    try {
        read();
    } catch (const keyformat::FileError& error) {
        ShowFileError(error.fileName(), error.description());
        return false;
    }
    return true;
}

QWidget* MakeBody(QMdiSubWindow* form, QSize designSize) {
    auto* body = new FormBody(form);
    body->resize(designSize);
    form->setWidget(body);
    form->resize(form->sizeHint().expandedTo(designSize));
    return body;
}

}  // namespace formstyle
