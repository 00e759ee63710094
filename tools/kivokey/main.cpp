#include <iostream>
#include <string>
#include <vector>

#include "tools/kivokey/Commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return kivokey::Run(args, {std::cin, std::cout, std::cerr});
}
