#include "platform/qt/KivoApplication.h"

#include "platform/ErrorBox.h"
#include "platform/qt/CommandLine.h"

namespace platform {

namespace {
char programName[] = "KIVO";
}

int KivoApplication::argc_ = 1;
char* KivoApplication::argv_[] = {programName, nullptr};

KivoApplication::KivoApplication(int& argc, char** argv)
    : QApplication(AnswerInformationWithoutDisplay(argc, argv), argv) {}

KivoApplication::KivoApplication() : QApplication(argc_, argv_) {}

bool KivoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const keyformat::FileError& error) {
        ReportFileError(error);
        return false;
    }
}

}  // namespace platform
