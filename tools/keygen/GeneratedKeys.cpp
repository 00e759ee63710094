#include "tools/keygen/GeneratedKeys.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "tools/keygen/KeyGenerator.h"

namespace keygen {

GeneratedKeys::GeneratedKeys() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    root_ = pattern;
}

GeneratedKeys::~GeneratedKeys() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string GeneratedKeys::Folder(int taxa, int states) {
    return Folder(taxa, states, 0);
}

std::string GeneratedKeys::Folder(int taxa, int states, int numeric) {
    std::string folder = root_ + "/k" + std::to_string(taxa) + "x" + std::to_string(states) +
                         (numeric > 0 ? "n" + std::to_string(numeric) : "") + "/";
    if (!std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
        KeySpec spec;
        spec.taxa = taxa;
        spec.states = states;
        spec.numeric = numeric;
        GenerateKey(folder, "bench", spec);
    }
    return folder;
}

}  // namespace keygen
