#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kivoedit/exchange/ImportedKey.h"

namespace kivoedit {

// The namespace of SDD 1.1 documents.
constexpr std::string_view kSddNamespace = "http://rs.tdwg.org/UBIF/2006/";

// A document that is not SDD, or not well-formed XML: what is wrong and where (line and
// column from 1; 0 when the fault is the document as a whole).
class SddError : public std::runtime_error {
public:
    SddError(const std::string& what, long line, long column);
    long line() const { return line_; }
    long column() const { return column_; }

private:
    long line_, column_;
};

// The key that an SDD document gives, read as a stream (the document is never held whole):
// one taxon per coded description of its first dataset, in document order, named by the taxon
// name its scope names; each state of a categorical character a state "Character: state" (a
// character of the two states "present" and "absent" one state named by the character), each
// such character an index button; the cells from the descriptions' states, modifiers and
// dependency rules; text characters and natural-language descriptions as the taxa's notes, and
// local JPEG pictures in `mediaFolder` (with its final "/"; "" for none) as their pictures. What
// is skipped is counted in the report, one line per kind. SddError when the document is not
// well-formed, declares a document type or entities, or is not SDD.
ImportedKey ImportSdd(const std::function<std::size_t(char* buffer, std::size_t size)>& read,
                      const std::string& mediaFolder);
ImportedKey ImportSddBytes(std::string_view bytes, const std::string& mediaFolder = "");

// The SDD file at `path`, its pictures beside it. keyformat::FileError names the file when it
// cannot be read or is not SDD ("not an SDD file: line 3, column 5: ...").
ImportedKey ImportSddFile(const std::string& path);

}  // namespace kivoedit
