#pragma once

#include <string>
#include <vector>

// A key author's report on a key file set: what in the files does not fit together, what the
// index gets wrong, what companion files are missing, and what separates nothing.
namespace kivokey {

struct Problem {
    std::string kind;     // a short word for the kind of problem, e.g. "code", "pair"
    std::string message;  // one line for the author, with numbers from 1 and names
    int taxon = -1;       // from 0, or -1
    int otherTaxon = -1;
    int state = -1;
};

// Reads the key in the current directory whose file names are Util's, opened in the store.
std::vector<Problem> CheckOpenKey();

}  // namespace kivokey
