#pragma once

#include <string>
#include <vector>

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
    std::string folder() const { return path_ + "/"; }                               // with "/"

private:
    std::string path_;
};

// A key described in code: taxon and state texts and the matrix as one string of code bytes
// per state (taxon t at position t).
struct TinyKey {
    std::vector<std::string> taxa;
    std::vector<std::string> states;
    std::vector<std::string> rows;
    std::vector<std::string> title = {"A tiny key"};
    bool longNames = true;
};

// Writes folder/name.des .tax .chr .dat; returns the path of the title file.
std::string WriteTinyKey(const TempDir& dir, const std::string& name, const TinyKey& key);

// A key of `taxa` x `states` with generated texts, every cell `fill`.
TinyKey UniformKey(int taxa, int states, char fill = '+');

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

}  // namespace testkeys
