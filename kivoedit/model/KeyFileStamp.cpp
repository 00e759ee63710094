#include "kivoedit/model/KeyFileStamp.h"

#include <sys/stat.h>

#include "kivoedit/model/KeyFileWriter.h"
#include "platform/Files.h"

namespace kivoedit {

bool KeyFileStamp::File::operator==(const File& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

namespace {

KeyFileStamp::File StampFile(const std::string& path) {
    KeyFileStamp::File file;
    struct stat info {};
    if (::stat(platform::ResolveCase(path).c_str(), &info) != 0) return file;
    file.exists = true;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    file.size = info.st_size;
    file.modifiedNs = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    file.changedNs = info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec;
    return file;
}

}  // namespace

KeyFileStamp StampKeyFiles(const std::string& folder, const std::string& baseName) {
    return StampKeyFiles(SaveNames(folder, baseName));
}

KeyFileStamp StampKeyFiles(const KeySaveNames& names) {
    KeyFileStamp stamp;
    for (const std::string* path :
         {&names.title, &names.taxon, &names.state, &names.data, &names.index, &names.numeric}) {
        stamp.files.push_back(StampFile(*path));
    }
    return stamp;
}

KeyChangedOnDisk::KeyChangedOnDisk(const std::string& keyName)
    : std::runtime_error("The key " + keyName + " has changed on disk since it was opened.") {}

}  // namespace kivoedit
