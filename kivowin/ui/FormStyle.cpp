#include "kivowin/ui/FormStyle.h"
#include "kivowin/engine/Manage.h"

#include <QApplication>
#include <QPalette>

#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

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
    FitButtonCaptions(bar);
    return button;
}

namespace {

constexpr const char* kDesignPlace = "kivoDesignPlace";

// The place a button was first given, kept on it the first time its bar is fitted.
QRect DesignPlace(QPushButton* button) {
    const QVariant kept = button->property(kDesignPlace);
    if (kept.isValid()) return kept.toRect();
    button->setProperty(kDesignPlace, button->geometry());
    return button->geometry();
}

}  // namespace

int CaptionFitWidth(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = QRect(0, 0, 1000, button->height());
    const QRect label =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QString shown = button->text();
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
    constexpr int kBreathingRoom = 4;
    return button->fontMetrics().horizontalAdvance(shown) + option.rect.width() - label.width() +
           kBreathingRoom;
}

void FitButtonCaptions(QWidget* bar) {
    std::map<int, std::vector<std::pair<QPushButton*, QRect>>> columns;
    for (QPushButton* button :
         bar->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect place = DesignPlace(button);
        columns[place.left()].emplace_back(button, place);
    }
    int shift = 0;
    for (const auto& [left, buttons] : columns) {
        int designWidth = 0;
        int needed = 0;
        for (const auto& [button, place] : buttons) {
            designWidth = std::max(designWidth, place.width());
            needed = std::max(needed, CaptionFitWidth(button));
        }
        const int width = std::max(designWidth, needed);
        for (const auto& [button, place] : buttons)
            button->setGeometry(left + shift, place.top(), width, place.height());
        shift += width - designWidth;
    }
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
