#include "platform/IniFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "keyformat/FileError.h"
#include "platform/Files.h"

namespace platform {
namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Creates every missing folder of `folder` (which ends with "/").
void MakeFolders(const std::string& folder) {
    for (std::size_t at = 1; at < folder.size(); ++at) {
        if (folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            throw keyformat::FileError::FromErrno(part, errno);
        }
    }
}

}  // namespace

IniFile::Section* IniFile::Find(const std::string& section) {
    for (Section& s : sections_) {
        if (!s.name.empty() && SameNameIgnoringCase(s.name, section)) return &s;
    }
    return nullptr;
}

const IniFile::Section* IniFile::Find(const std::string& section) const {
    return const_cast<IniFile*>(this)->Find(section);
}

void IniFile::Load() {
    sections_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        if (errno == ENOENT || errno == ENOTDIR) return;
        throw keyformat::FileError::FromErrno(path_, errno);
    }
    sections_.push_back(Section{});
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            sections_.push_back(Section{Trim(trimmed.substr(1, trimmed.size() - 2)), {}});
            continue;
        }
        const auto equals = line.find('=');
        if (equals != std::string::npos && !Trim(line.substr(0, equals)).empty() &&
            trimmed.front() != ';') {
            sections_.back().entries.push_back(
                Entry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
        } else {
            sections_.back().entries.push_back(Entry{"", line});
        }
    }
    if (in.bad()) throw keyformat::FileError::FromErrno(path_, errno);
}

void IniFile::Save() const {
    std::ostringstream text;
    for (const Section& s : sections_) {
        if (!s.name.empty()) text << '[' << s.name << "]\n";
        for (const Entry& e : s.entries) {
            if (e.key.empty()) {
                text << e.value << '\n';
            } else {
                text << e.key << '=' << e.value << '\n';
            }
        }
    }
    const std::string bytes = text.str();
    MakeFolders(FolderOf(path_));
    const std::string temporary = path_ + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw keyformat::FileError::FromErrno(temporary, errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            throw keyformat::FileError::FromErrno(temporary, error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw keyformat::FileError::FromErrno(temporary, error);
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw keyformat::FileError::FromErrno(path_, error);
    }
}

std::string IniFile::Read(const std::string& section, const std::string& key) const {
    const Section* s = Find(section);
    if (s == nullptr) return "";
    for (const Entry& e : s->entries) {
        if (!e.key.empty() && SameNameIgnoringCase(e.key, key)) return e.value;
    }
    return "";
}

void IniFile::Write(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = Find(section);
    if (s == nullptr) {
        sections_.push_back(Section{section, {}});
        s = &sections_.back();
    }
    for (Entry& e : s->entries) {
        if (!e.key.empty() && SameNameIgnoringCase(e.key, key)) {
            e.value = value;
            return;
        }
    }
    s->entries.push_back(Entry{key, value});
}

void IniFile::EraseSection(const std::string& section) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it) {
        if (!it->name.empty() && SameNameIgnoringCase(it->name, section)) {
            sections_.erase(it);
            return;
        }
    }
}

std::string KivoSettingsPath() {
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        base = std::string(home) + "/.config";
    } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir) {
        // Never a relative path: opening a key changes the current directory.
        base = std::string(user->pw_dir) + "/.config";
    } else {
        base = "/tmp";
    }
    if (base.back() != '/') base += '/';
    return base + "KIVO/KIVOWIN.INI";
}

}  // namespace platform
