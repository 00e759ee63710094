#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivoedit::delta {

// One directive of a DELTA file: "*" at the start of the file or after a blank, outside
// comments, a control phrase of upper-case words (only the first three letters of each word
// count), then its data up to the next directive.
struct Directive {
    // The control phrase in full ("CHARACTER LIST") when it is one the import reads, else the
    // words as written.
    std::string name;
    std::string_view data;  // a part of the file's text, which must outlive it
    int line = 1;           // where the "*" stands, from 1
};

// The directives of a file in file order; text before the first one is not part of any. Their
// data are views into `text`.
std::vector<Directive> SplitDirectives(const std::string& text);

// The first directive of that name, or nullptr.
const Directive* FindDirective(const std::vector<Directive>& directives, const std::string& name);

}  // namespace kivoedit::delta
