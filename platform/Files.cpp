#include "platform/Files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "keyformat/FileError.h"

namespace platform {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Names in `folder` (or the current directory) that match `name` case-insensitively.
std::vector<std::string> CaseMatches(const std::string& folder, const std::string& name) {
    std::vector<std::string> found;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return found;
    while (dirent* entry = ::readdir(dir)) {
        std::string candidate = entry->d_name;
        if (SameNameIgnoringCase(candidate, name)) found.push_back(candidate);
    }
    ::closedir(dir);
    return found;
}

}  // namespace

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CurrentDirectory() {
    std::vector<char> buffer(PATH_MAX + 1);
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return {};
    std::string path = buffer.data();
    if (!Exists(path)) return {};
    return path;
}

bool SetCurrentDirectory(const std::string& folder) {
    return !folder.empty() && ::chdir(folder.c_str()) == 0;
}

std::string ResolveCase(const std::string& path) {
    if (path.empty() || Exists(path)) return path;
    std::string folder = FolderOf(path);
    std::string name = NameOf(path);
    if (name.empty()) return path;
    std::vector<std::string> matches = CaseMatches(folder, name);
    if (matches.empty()) return path;
    std::string first = matches.front();
    for (const std::string& match : matches) {
        if (match < first) first = match;
    }
    return folder + first;
}

bool FileExists(const std::string& path) {
    return !path.empty() && Exists(ResolveCase(path));
}

std::string PathForWriting(const std::string& path) {
    return ResolveCase(path);
}

bool ReplaceFile(const std::string& source, const std::string& target) {
    if (std::rename(source.c_str(), target.c_str()) != 0) return false;
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    for (const std::string& twin : CaseMatches(folder, name)) {
        if (twin != name) ::unlink((folder + twin).c_str());
    }
    return true;
}

void MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw keyformat::FileError::FromErrno(path, error.value());
    if (!std::filesystem::is_directory(path, error))
        throw keyformat::FileError::FromErrno(path, ENOTDIR);
}

}  // namespace platform
