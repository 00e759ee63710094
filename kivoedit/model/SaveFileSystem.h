#pragma once

#include <cstddef>
#include <string>

namespace kivoedit {

// The file operations a save is made of. Each member behaves like the POSIX call it wraps:
// on failure it returns -1 (or false) with errno set. The default members work on the real
// file system; a test derives from this class to make one operation fail on purpose and so
// show what an interrupted save leaves behind.
class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;

    // Creates `path`, which must not exist yet, for writing; returns the descriptor.
    virtual int CreateNew(const std::string& path);
    // Writes up to `size` bytes; returns how many were written.
    virtual long Write(int fd, const char* data, std::size_t size);
    // Flushes the file's data to the disk.
    virtual int Sync(int fd);
    virtual int Close(int fd);
    // Gives the existing file `existing` a second name `newPath` (a hard link).
    virtual int Link(const std::string& existing, const std::string& newPath);
    // Renames `source` over `target` in one step, removing any twin of `target` that differs
    // from it only in letter case.
    virtual bool Replace(const std::string& source, const std::string& target);
    // Removes `path`; failures are ignored.
    virtual void Remove(const std::string& path);

    // The real file system.
    static SaveFileSystem& Real();
};

}  // namespace kivoedit
