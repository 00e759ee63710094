#pragma once

#include <cstddef>
#include <vector>

namespace kivoedit {

// A file of the web key's player (the page, its script and its style sheet), built into the
// program from kivoedit/webkey/player.
struct WebPlayerFile {
    const char* name;
    const char* bytes;
    std::size_t size;
};

const std::vector<WebPlayerFile>& WebPlayerFiles();

}  // namespace kivoedit
