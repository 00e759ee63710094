/*
 * Cuts one fuzz input into parts, keeps the scratch folder that files are written to, and stops
 * the process when a check fails. The folder is one shared instance made on first use. Put records
 * the names it writes, Clear unlinks them, and an exit handler runs Clear first because rmdir
 * removes only an empty folder.
 */
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzzinput {

const char* const kPartSeparator = "@@KIVO@@";

// There is at least one part, perhaps empty. With most 2, a@@KIVO@@b@@KIVO@@c gives a and
// b@@KIVO@@c; with 0 or 1 the input comes back whole.
std::vector<std::string> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t most) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string separator = kPartSeparator;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() + 1 < most) {
        const std::size_t at = input.find(separator, start);
        if (at == std::string::npos) break;
        parts.push_back(input.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(input.substr(start));
    return parts;
}

ScratchFolder& ScratchFolder::Instance() {
    // Never destroyed: the exit handler below still needs it.
    static ScratchFolder* folder = new ScratchFolder;
    return *folder;
}

ScratchFolder::ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kivo-fuzz-XXXXXX";
    // mkdtemp fills in the X's in place, so the string must be writable and holds the real name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) Fail("a scratch folder can be made", pattern);
    path_ = pattern;
    // Removed at exit only when the run ends normally; a crash leaves it for a look.
    std::atexit([] {
        ScratchFolder& self = Instance();
        self.Clear();
        ::rmdir(self.path_.c_str());
    });
}

void ScratchFolder::Put(const std::string& name, const std::string& bytes, bool present) {
    const std::string path = file(name);
    ::unlink(path.c_str());
    if (!present) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, so an error while flushing counts too.
    if (!out) Fail("a scratch file can be written", path);
    names_.insert(name);
}

void ScratchFolder::Clear() {
    for (const std::string& name : names_) ::unlink(file(name).c_str());
    names_.clear();
}

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace fuzzinput
