#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Helpers shared by the fuzz targets: one input split into the files of a key, written into a
// scratch folder that lives as long as the process.
namespace fuzzinput {

// Parts of an input are separated by this marker; the seeds and the dictionary use it too.
extern const char* const kPartSeparator;

// The input cut at each separator: part 0 before the first, and so on. At most `most` parts;
// the last one keeps whatever follows, separators included.
std::vector<std::string> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t most);

// A private folder under the temporary directory, made on first use and emptied by Clear.
class ScratchFolder {
public:
    static ScratchFolder& Instance();
    const std::string& path() const { return path_; }  // no final "/"
    std::string folder() const { return path_ + "/"; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes the file, or removes it when `present` is false.
    void Put(const std::string& name, const std::string& bytes, bool present = true);
    // Removes every entry made by Put.
    void Clear();

private:
    ScratchFolder();
    std::string path_;
    std::set<std::string> names_;
};

// Stops the process with a message that names the broken promise; libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what, const std::string& detail = {});

}  // namespace fuzzinput

#define FUZZ_CHECK(condition, detail)                              \
    do {                                                           \
        if (!(condition)) ::fuzzinput::Fail(#condition, (detail)); \
    } while (false)
