#include "kivoedit/ui/EditorSettings.h"

#include <string>

#include "keyformat/FileError.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

namespace kivoedit {

namespace {

constexpr char kGridSection[] = "Grid";
constexpr char kNameColumnKey[] = "NameColumnWidth";

platform::IniFile SettingsFile() {
    platform::IniFile file(SettingsPath());
    try {
        file.Load();
    } catch (const keyformat::FileError&) {
        // Unreadable: the defaults.
    }
    return file;
}

}  // namespace

std::string SettingsPath() {
    return platform::FolderOf(platform::KivoSettingsPath()) + "KIVOEDIT.INI";
}

int ReadNameColumnWidth(int fallback) {
    const std::string value = SettingsFile().Read(kGridSection, kNameColumnKey);
    try {
        return value.empty() ? fallback : std::stoi(value);
    } catch (const std::exception&) {
        return fallback;
    }
}

void WriteNameColumnWidth(int width) {
    platform::IniFile file = SettingsFile();
    file.Write(kGridSection, kNameColumnKey, std::to_string(width));
    try {
        file.Save();
    } catch (const keyformat::FileError&) {
        // The width stays for this run.
    }
}

}  // namespace kivoedit
