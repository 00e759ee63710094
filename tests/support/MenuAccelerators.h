#pragma once

#include <QAction>
#include <QChar>
#include <QList>
#include <QString>
#include <map>

// The letter after a caption's "&" (lower case), or a null character when it has none.
inline QChar AcceleratorOf(const QString& text) {
    const int at = text.indexOf('&');
    return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toLower();
}

// How many of the shown actions take a letter that one before them already has.
inline int SharedAccelerators(const QList<QAction*>& actions) {
    std::map<QChar, int> uses;
    int shared = 0;
    for (const QAction* action : actions) {
        const QChar letter = AcceleratorOf(action->text());
        if (!letter.isNull() && action->isVisible() && uses[letter]++ > 0) ++shared;
    }
    return shared;
}
