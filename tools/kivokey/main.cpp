#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/kivokey/Commands.h"
#include "tools/kivokey/MessageLanguage.h"

int main(int argc, char** argv) {
    kivokey::InstallMessageLanguage([](const char* name) { return std::getenv(name); });
    std::vector<std::string> args(argv + 1, argv + argc);
    return kivokey::Run(args, {std::cin, std::cout, std::cerr});
}
