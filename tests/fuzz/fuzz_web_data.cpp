// The web key's data script of a fuzzed key, read as the editor reads it. Whatever the key's
// texts hold, the script is valid UTF-8 and a well-formed assignment: every string literal
// closed on its line, brackets and braces matched, and no "</" that could end a page's script.
#include <cstdint>
#include <string>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/webkey/WebKeyExport.h"
#include "tests/fuzz/EditorKey.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

bool ValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                    ? 1
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

void CheckScript(const std::string& js) {
    FUZZ_CHECK(ValidUtf8(js), "the script is not UTF-8");
    FUZZ_CHECK(js.find("</") == std::string::npos, "a \"</\" in the script");
    std::string open;  // the brackets and braces not yet closed
    for (std::size_t i = 0; i < js.size(); ++i) {
        const char c = js[i];
        if (c == '"') {
            for (++i;; ++i) {
                FUZZ_CHECK(i < js.size(), "a string runs to the end of the script");
                FUZZ_CHECK(js[i] != '\n' && js[i] != '\r', "a line break inside a string");
                if (js[i] == '\\') {
                    ++i;
                    continue;
                }
                if (js[i] == '"') break;
            }
            continue;
        }
        if (c == '[' || c == '{') open += c;
        if (c == ']' || c == '}') {
            FUZZ_CHECK(!open.empty() && open.back() == (c == ']' ? '[' : '{'),
                       "a mismatched " + std::string(1, c));
            open.pop_back();
        }
        const bool allowed = c == ' ' || c == '\n' || c == '=' || c == ',' || c == ':' ||
                             c == ';' || c == '.' || c == '-' || c == '[' || c == ']' || c == '{' ||
                             c == '}' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9');
        FUZZ_CHECK(allowed, "an unexpected byte outside a string: " + std::string(1, c));
    }
    FUZZ_CHECK(open.empty(), "brackets left open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read as the exports read a key: opened in a key session.
    kivoedit::KeySession session;
    kivoedit::OpenOutcome opened;
    if (!editorkey::OpenAndRead(fuzzinput::SplitParts(data, size, 5), session, &opened)) return 0;
    kivoedit::WebKeySource source;
    try {
        source = kivoedit::WebKeySourceOf(session.Document(), opened);
    } catch (const keyformat::FileError&) {
        return 0;  // an unreadable index
    }
    CheckScript(kivoedit::BuildWebKeyData(source, kivoedit::FindWebKeyCompanions(source)));
    return 0;
}
