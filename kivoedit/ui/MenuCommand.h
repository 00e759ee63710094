#pragma once

#include <functional>

#include <QString>

class QAction;
class QMenu;
class QObject;
class QString;

// Runs a menu command; a file error (or another failure) reaches the user in an error box and
// the window stays usable.
void RunMenuCommand(const std::function<void()>& command);

// Adds the action `name` with `caption` to `menu`; triggered, it runs `command` as a menu command
// while `context` lives.
QAction* AddMenuCommand(QMenu* menu, const char* name, const QString& caption, QObject* context,
                        std::function<void()> command);
