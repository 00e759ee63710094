#pragma once

#include <string>
#include <vector>

// A profile (INI) file: sections of "key=value" lines, as the Windows profile functions keep
// them. Section and key names compare case-insensitively; values keep their bytes. Lines the
// reader does not understand are kept as they are, so a hand-edited file loses nothing.
namespace platform {

class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // Reads the file afresh; a missing file reads as an empty one. FileError when it exists
    // but cannot be read.
    void Load();
    // Writes a new file beside the old one, flushes it to disk and renames it over the old
    // one, so that a failure never leaves a truncated file. Creates the folder when missing.
    // FileError on failure, with the old file untouched.
    void Save() const;

    std::string Read(const std::string& section, const std::string& key) const;
    void Write(const std::string& section, const std::string& key, const std::string& value);
    void EraseSection(const std::string& section);

private:
    struct Entry {
        std::string key;  // empty for a line kept as it is
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    Section* Find(const std::string& section);
    const Section* Find(const std::string& section) const;

    std::string path_;
    std::vector<Section> sections_;  // the first may have an empty name: lines before any section
};

// Where KivoWin keeps KIVOWIN.INI: $XDG_CONFIG_HOME/KIVO/ (default ~/.config/KIVO/).
std::string KivoSettingsPath();

}  // namespace platform
