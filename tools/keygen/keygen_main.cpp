// kivo-keygen FOLDER NAME TAXA STATES [--short] [--seed N] [--index] [--numeric N]
// Writes a random key for tests and benchmarks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "keyformat/FileError.h"
#include "tools/keygen/KeyGenerator.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: kivo-keygen FOLDER NAME TAXA STATES [--short] [--seed N] [--index] "
                     "[--numeric N]\n");
        return 2;
    }
    keygen::KeySpec spec;
    spec.taxa = std::atoi(argv[3]);
    spec.states = std::atoi(argv[4]);
    for (int i = 5; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--short")
            spec.longNames = false;
        else if (arg == "--index")
            spec.withIndex = true;
        else if (arg == "--numeric" && i + 1 < argc)
            spec.numeric = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--seed" && i + 1 < argc)
            spec.seed = static_cast<std::uint32_t>(std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "kivo-keygen: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    try {
        keygen::GenerateKey(argv[1], argv[2], spec);
    } catch (const keyformat::FileError& error) {
        std::fprintf(stderr, "kivo-keygen: %s\n", error.what());
        return 2;
    }
    return 0;
}
