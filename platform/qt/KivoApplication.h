#pragma once

#include <QApplication>

namespace platform {

// The application object of the programs. It takes no command line, and a file error that
// escapes an event handler is shown in the error box; the program then goes on running.
class KivoApplication : public QApplication {
    Q_OBJECT

public:
    KivoApplication();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static int argc_;
    static char* argv_[];
};

}  // namespace platform
