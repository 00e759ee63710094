#include "kivoedit/model/SaveFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/Files.h"

namespace kivoedit {

int SaveFileSystem::CreateNew(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

long SaveFileSystem::Write(int fd, const char* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

int SaveFileSystem::Sync(int fd) {
    return ::fsync(fd);
}

int SaveFileSystem::Close(int fd) {
    return ::close(fd);
}

int SaveFileSystem::Link(const std::string& existing, const std::string& newPath) {
    return ::link(existing.c_str(), newPath.c_str());
}

bool SaveFileSystem::Replace(const std::string& source, const std::string& target) {
    return platform::ReplaceFile(source, target);
}

void SaveFileSystem::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

SaveFileSystem& SaveFileSystem::Real() {
    static SaveFileSystem real;
    return real;
}

}  // namespace kivoedit
