#pragma once

#include <string>

namespace keygen {

// Random keys in a temporary folder for the benchmarks: each size is generated the first time
// it is asked for, and the folder goes with everything in it when the object does.
class GeneratedKeys {
public:
    GeneratedKeys();
    ~GeneratedKeys();
    GeneratedKeys(const GeneratedKeys&) = delete;
    GeneratedKeys& operator=(const GeneratedKeys&) = delete;

    const std::string& root() const { return root_; }
    // The folder, with its final "/", of the key "bench" of taxa x states.
    std::string Folder(int taxa, int states);
    // The same with `numeric` numeric characters (a folder of its own).
    std::string Folder(int taxa, int states, int numeric);

private:
    std::string root_;
};

}  // namespace keygen
