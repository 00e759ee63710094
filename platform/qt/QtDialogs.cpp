#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/qt/QtText.h"

namespace platform {
namespace {

QWidget* Owner(QWidget* parent) {
    return parent != nullptr ? parent : QApplication::activeWindow();
}

QString Caption(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return QCoreApplication::translate("platform::QtDialogs", "Information");
        case MessageKind::Warning:
            return QCoreApplication::translate("platform::QtDialogs", "Warning");
        case MessageKind::Error:
            return QCoreApplication::translate("platform::QtDialogs", "Error");
        case MessageKind::Confirmation:
            return QCoreApplication::translate("platform::QtDialogs", "Confirm");
    }
    return {};
}

QMessageBox::Icon Icon(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString Filter(const std::string& filter) {
    return filter.empty() ? QString() : ToQString(filter);
}

std::optional<std::string> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return PathFromQString(path);
}

}  // namespace

Answer QtDialogs::Message(MessageKind kind, const std::string& text, MessageButtons buttons) {
    bool unused = false;
    return MessageWithCheckBox(kind, text, buttons, std::string(), unused);
}

Answer QtDialogs::MessageWithCheckBox(MessageKind kind, const std::string& text,
                                      MessageButtons buttons, const std::string& checkBox,
                                      bool& checked) {
    QMessageBox box(Icon(kind), Caption(kind), MessageToQString(text), QMessageBox::NoButton,
                    Owner(parent_));
    if (!checkBox.empty()) box.setCheckBox(new QCheckBox(ToQString(checkBox), &box));
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    const int result = box.exec();
    checked = box.checkBox() != nullptr && box.checkBox()->isChecked();
    switch (result) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& request) {
    QFileDialog dialog(Owner(parent_), ToQString(request.title), StartFolder(request.initialPath),
                       Filter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(ToQString(request.defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Remember(Chosen(dialog.selectedFiles().first()));
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& request) {
    QFileDialog dialog(Owner(parent_), ToQString(request.title), StartFolder(request.initialPath),
                       Filter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(ToQString(request.defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Remember(Chosen(dialog.selectedFiles().first()));
}

std::optional<std::string> QtDialogs::OpenFolder(const FileDialogRequest& request) {
    QFileDialog dialog(Owner(parent_), ToQString(request.title), StartFolder(request.initialPath));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Remember(Chosen(dialog.selectedFiles().first()));
}

std::string QtDialogs::DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return PathFromQString(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

QString QtDialogs::StartFolder(const std::string& initialPath) const {
    if (!initialPath.empty() || defaultFolder_.empty()) return PathToQString(initialPath);
    return PathToQString(lastFolder_.empty() ? defaultFolder_ : lastFolder_);
}

std::optional<std::string> QtDialogs::Remember(std::optional<std::string> chosen) {
    if (chosen) lastFolder_ = PathFromQString(QFileInfo(PathToQString(*chosen)).absolutePath());
    return chosen;
}

}  // namespace platform
