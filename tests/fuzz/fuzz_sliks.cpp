// The SLIKS export of a fuzzed key. Its data script must stay a well-formed script whatever
// the key's texts hold: every string literal closed on its line (or continued by a backslash
// before the line break) and every bracket matched. With KIVO_FUZZ_SLIKS_OUT set, each script
// is also kept in that folder, so that a JavaScript engine can check the corpus's output.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/SliksExport.h"
#include "tests/fuzz/EditorKey.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A scanner for the script's small language: names, numbers, "=", ",", brackets and double
// quoted strings with backslash escapes.
void CheckScript(const std::string& js) {
    int depth = 0;
    std::size_t i = 0;
    while (i < js.size()) {
        const char c = js[i];
        if (c == '"') {
            ++i;
            while (true) {
                FUZZ_CHECK(i < js.size(), "a string runs to the end of the script");
                const char d = js[i];
                if (d == '"') break;
                FUZZ_CHECK(d != '\r' && d != '\n',
                           "a line break inside a string: " + js.substr(i > 60 ? i - 60 : 0, 80));
                if (d == '\\') {
                    FUZZ_CHECK(i + 1 < js.size(), "a backslash ends the script");
                    if (js[i + 1] == '\r' && i + 2 < js.size() && js[i + 2] == '\n')
                        i += 2;
                    else
                        ++i;
                }
                ++i;
            }
            ++i;
            continue;
        }
        if (c == '[') ++depth;
        if (c == ']') FUZZ_CHECK(--depth >= 0, "a bracket closes nothing");
        const bool allowed = c == ' ' || c == '\r' || c == '\n' || c == '=' || c == ',' ||
                             c == '[' || c == ']' || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9');
        FUZZ_CHECK(allowed,
                   "unexpected byte outside a string: " + js.substr(i > 60 ? i - 60 : 0, 80));
        ++i;
    }
    FUZZ_CHECK(depth == 0, "brackets left open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Converted as the editor converts a key: opened in a session of its own.
    kivoedit::KeySession session;
    if (!editorkey::OpenAndRead(fuzzinput::SplitParts(data, size, 5), session)) return 0;
    const fuzzinput::ScratchFolder& scratch = fuzzinput::ScratchFolder::Instance();
    const std::string script = scratch.file("K.js"), page = scratch.file("K.html");
    kivoedit::WriteSliksFiles(scratch.path(),
                              kivoedit::SliksSourceOf(session.Document(), session.BaseName()),
                              kivoedit::CalendarDate{2026, 12, 22});
    session.Close();
    const std::string js = Slurp(script);
    FUZZ_CHECK(!js.empty() && ::access(page.c_str(), F_OK) == 0, "both files written");
    CheckScript(js);
    if (const char* out = std::getenv("KIVO_FUZZ_SLIKS_OUT")) {
        const std::string input(reinterpret_cast<const char*>(data), size);
        std::ofstream keep(
            std::string(out) + "/" + std::to_string(std::hash<std::string>{}(input)) + ".js",
            std::ios::binary);
        keep << js;
    }
    ::unlink(script.c_str());
    ::unlink(page.c_str());
    return 0;
}
