#pragma once

#include <string>

// The file system as the programs see it: the current directory, and names that are found
// in their folder whatever their letter case (OAK.DES finds oak.des).
namespace platform {

// The current directory, with no final "/" (except the root); empty when it no longer exists.
std::string CurrentDirectory();

// Makes `folder` the current directory; false when it cannot.
bool SetCurrentDirectory(const std::string& folder);

// The path of the existing entry that `path` names: `path` itself when it exists, else the one
// entry of its folder whose name matches case-insensitively (the first in byte order when
// several do); `path` unchanged when none matches.
std::string ResolveCase(const std::string& path);

// True when `path`, resolved case-insensitively, names an existing entry of any kind.
bool FileExists(const std::string& path);

// Where a writer must put the file `path`: the existing file of that name in whatever case,
// so that it is replaced rather than joined by a twin; `path` itself when none exists.
std::string PathForWriting(const std::string& path);

// Replaces `target` by `source` in one step (rename), and removes any other entry in the
// folder whose name matches `target` case-insensitively. Returns false with errno set when
// the rename fails.
bool ReplaceFile(const std::string& source, const std::string& target);

// Makes the folder and any missing folder above it. Throws a FileError naming the folder when
// it cannot, or when the path is something other than a folder.
void MakeFolder(const std::string& path);

// Folder part of a path, with its final "/" ("" for a bare name), and the name after it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// ASCII case-insensitive equality, as file names are compared.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

}  // namespace platform
