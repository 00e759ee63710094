#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tools/kivokey/Commands.h"

// Runs a kivokey command line in-process and keeps what it printed.
struct KivokeyRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline KivokeyRun RunKivokey(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    KivokeyRun run;
    run.status = kivokey::Run(args, {in, out, err});
    run.out = out.str();
    run.err = err.str();
    return run;
}
