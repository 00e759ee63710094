#pragma once

#include <QApplication>

namespace platform {

// The application object of the programs. A file error that escapes an event handler is
// shown in the error box; the program then goes on running.
class KivoApplication : public QApplication {
    Q_OBJECT

public:
    // The program's command line; QApplication takes Qt's own options out of it.
    KivoApplication(int& argc, char** argv);
    // No command line (the tests).
    KivoApplication();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static int argc_;
    static char* argv_[];
};

}  // namespace platform
