#pragma once

#include <string>

#include "kivowin/engine/Manage.h"
#include "platform/IniFile.h"

// The settings of Manage kept in a profile file (KIVOWIN.INI, or a temporary file in tests).
class IniSettings : public Manage::SettingsStore {
public:
    explicit IniSettings(std::string path) : file_(std::move(path)) {}

    void Open() override { file_.Load(); }
    std::string Read(const std::string& section, const std::string& key) override {
        return file_.Read(section, key);
    }
    void Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        file_.Write(section, key, value);
    }
    void EraseSection(const std::string& section) override { file_.EraseSection(section); }
    void Commit() override { file_.Save(); }

    const std::string& path() const { return file_.path(); }

private:
    platform::IniFile file_;
};
