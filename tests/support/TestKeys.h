#pragma once

#include <string>
#include <vector>

#include "keyformat/NumericValue.h"

// Helpers that build tiny keys in code for the tests.
namespace testkeys {

// A fresh temporary folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }  // full path
    std::string folder() const { return path_ + "/"; }                              // with "/"

private:
    std::string path_;
};

// A numeric character of a tiny key, with each taxon's value as written (a missing one is
// unknown).
struct TinyNumeric {
    std::string name;
    std::string unit;
    keyformat::NumericKind kind = keyformat::NumericKind::Real;
    std::vector<std::string> values;
};

// A key described in code: taxon and state texts and the matrix as one string of code bytes
// per state (taxon t at position t); numeric characters, when it has any, go into name.num.
struct TinyKey {
    std::vector<std::string> taxa;
    std::vector<std::string> states;
    std::vector<std::string> rows;
    std::vector<std::string> title = {"A tiny key"};
    bool longNames = true;
    std::vector<TinyNumeric> numeric;
};

// Writes folder/name.des .tax .chr .dat (and .num for numeric characters); returns the path of
// the title file.
std::string WriteTinyKey(const TempDir& dir, const std::string& name, const TinyKey& key);

// The numeric file's bytes for the numeric characters of a key of `taxonCount` taxa.
std::string NumericFileBytes(const std::vector<TinyNumeric>& numeric, int taxonCount);

// A key of `taxa` x `states` with generated texts, every cell `fill`.
TinyKey UniformKey(int taxa, int states, char fill = '+');

// Writes a key of `taxa` x `states` as WriteTinyKey does, quickly at any size: every cell is
// `fill`, and for '\0' the data file is left sparse (a NUL byte reads as unknown) so that it
// takes no disk. Returns the path of the title file.
std::string WriteLargeKey(const TempDir& dir, const std::string& name, int taxa, int states,
                          char fill);
// Sets the byte of cell (state, taxon) in the data file of a key of `taxa` taxa.
void PatchCell(const std::string& dataPath, int taxa, int state, int taxon, char code);

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
long long FileSize(const std::string& path);

// Restores the current directory when it goes (the key store changes it).
class CurrentDirectoryGuard {
public:
    CurrentDirectoryGuard();
    ~CurrentDirectoryGuard();

private:
    std::string saved_;
};

// Takes away the rights of root for its lifetime, so that a file whose mode forbids reading is
// unreadable for the test too (root reads any file whatever its mode, and CI runs as root). The
// process then acts as the user nobody, which keeps root's saved identity to come back to; the
// folder becomes searchable for that user. For any other user it does nothing.
class WithoutRootRights {
public:
    explicit WithoutRootRights(const TempDir& dir);
    ~WithoutRootRights();
    WithoutRootRights(const WithoutRootRights&) = delete;
    WithoutRootRights& operator=(const WithoutRootRights&) = delete;

private:
    bool dropped_ = false;
};

}  // namespace testkeys
