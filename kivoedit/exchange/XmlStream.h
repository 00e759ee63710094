#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// A streaming XML reader over expat that refuses what an outside file must not do: a
// document type declaration (so no entity can be declared, expanded or fetched), and nesting
// deeper than kMostDepth. Names come with their namespace; texts are UTF-8.
namespace kivoedit::xml {

constexpr int kMostDepth = 256;

// The reader's refusal: what is wrong and where (line and column from 1).
class XmlError : public std::runtime_error {
public:
    XmlError(const std::string& what, long line, long column);
    long line() const { return line_; }
    long column() const { return column_; }

private:
    long line_, column_;
};

// An element's attributes, as expat hands them: name and value pairs, each name "local" or
// "namespace\x1Flocal".
class Attributes {
public:
    explicit Attributes(const char** pairs) : pairs_(pairs) {}
    // The value of the attribute without a namespace, or of the one in `ns` (nullptr when none).
    const char* Find(std::string_view local, std::string_view ns = {}) const;

private:
    const char** pairs_;
};

// The namespace of xml:lang and the like.
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

class Handler {
public:
    virtual ~Handler() = default;
    virtual void StartElement(std::string_view ns, std::string_view local,
                              const Attributes& attributes) = 0;
    virtual void EndElement() = 0;
    // Character data of the element open at the innermost level, in pieces.
    virtual void Text(std::string_view utf8) = 0;
    // True to stop reading early (the rest of the document is not parsed, and not checked).
    virtual bool Done() const { return false; }
};

// Reads the document whose bytes `read` gives, chunk by chunk (it fills the buffer and
// returns how many bytes it put there, 0 at the end). XmlError when the bytes are not
// well-formed XML or break a rule above; a Handler's own exception passes through.
void Parse(const std::function<std::size_t(char* buffer, std::size_t size)>& read,
           Handler& handler);

// The whole document held in `bytes`.
void ParseBytes(std::string_view bytes, Handler& handler);

}  // namespace kivoedit::xml
