#include "kivoedit/ui/MenuCommand.h"

#include <QAction>
#include <QMenu>
#include <exception>

#include "keyformat/FileError.h"
#include "platform/Dialogs.h"

void RunMenuCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const keyformat::FileError& error) {
        platform::ShowMessage(platform::MessageKind::Error, error.what());
    } catch (const std::exception& error) {
        platform::ShowMessage(platform::MessageKind::Error, error.what());
    }
}

QAction* AddMenuCommand(QMenu* menu, const char* name, const QString& caption, QObject* context,
                        std::function<void()> command) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, context,
                     [command = std::move(command)] { RunMenuCommand(command); });
    return item;
}
