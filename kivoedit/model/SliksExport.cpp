#include "kivoedit/model/SliksExport.h"

#include "keyformat/FileError.h"
#include "keyformat/NumericFile.h"
#include "platform/Files.h"
#include "platform/Translate.h"

#include <cstdio>
#include <ctime>
#include <string_view>

#include "kivoedit/model/FileReplacement.h"
#include "platform/Win1252.h"

// The page's credit lines and the SLIKS web address are settings of the build.
#ifndef KIVO_SLIKS_SOFTWARE_LINE
#define KIVO_SLIKS_SOFTWARE_LINE \
    "SLIKS: an interactive identification key that runs in a web browser"
#endif
#ifndef KIVO_SLIKS_COPYRIGHT_LINE
#define KIVO_SLIKS_COPYRIGHT_LINE "SLIKS is copyright of its authors."
#endif
#ifndef KIVO_SLIKS_WEB_ADDRESS
#define KIVO_SLIKS_WEB_ADDRESS ""
#endif
#ifndef KIVO_SLIKS_KEY_COPYRIGHT_LINE
#define KIVO_SLIKS_KEY_COPYRIGHT_LINE \
    "The copyright for this key is held by the author of the data file."
#endif
#ifndef KIVO_SLIKS_AUTHOR_LINE
#define KIVO_SLIKS_AUTHOR_LINE "the KIVO Edit developers,"
#endif
#ifndef KIVO_SLIKS_INSTITUTION_LINE
#define KIVO_SLIKS_INSTITUTION_LINE "as part of KIVO Edit."
#endif

namespace kivoedit {

namespace {

const char kQuote = '"';

// A setting as Windows-1252 bytes (the build gives UTF-8); kept as given when it has a
// character that Windows-1252 lacks.
std::string Setting(const char* utf8) {
    std::optional<std::string> bytes = platform::Utf8ToWin1252(utf8);
    return bytes ? *bytes : std::string(utf8);
}

// The export's one writing primitive: `spaces` spaces, the text, and CR LF when asked.
class IndentedText {
public:
    void WriteIndented(int spaces, std::string_view text, bool endLine = true) {
        bytes_.append(static_cast<std::size_t>(spaces), ' ');
        bytes_ += text;
        if (endLine) bytes_ += "\r\n";
    }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

// A key text for its place: character data of HTML inside a JavaScript string.
std::string Text(const std::string& text) {
    return EscapeForScript(EscapeHtml(text));
}

bool BlankByte(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

bool BlankLine(const std::string& line) {
    for (char c : line) {
        if (!BlankByte(c)) return false;
    }
    return true;
}

// A further title line: a line that begins with "Key" is a heading, and the group named after
// "members of " up to " in Velmora" is set in italics.
std::string HeadingLine(const std::string& line) {
    if (line.compare(0, 3, "Key") != 0) return Text(line) + "<br>\\";
    const std::string members = "members of ";
    const std::string velmora = " in Velmora";
    const std::size_t at = line.find(members);
    const std::size_t groupStart = at == std::string::npos ? at : at + members.size();
    const std::size_t end = at == std::string::npos ? at : line.find(velmora, groupStart);
    if (end == std::string::npos) return "<h2><br>" + Text(line) + "</h2>\\";
    return "<h2><br>" + Text(line.substr(0, groupStart)) + "<i>" +
           Text(line.substr(groupStart, end - groupStart)) + "</i>" + Text(line.substr(end)) +
           "</h2>\\";
}

std::string Quoted(const std::string& text) {
    return kQuote + text + kQuote;
}

// The answer of a cell as its piece of an item line: "1" (Yes) for "+", "2" (No) for "-", and
// "?" for every other byte.
std::string_view AnswerPiece(char code) {
    switch (code) {
        case '+':
            return ", \"1\"";
        case '-':
            return ", \"2\"";
        default:
            return ", \"?\"";
    }
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The key name as part of a relative address: the characters that would end or change the
// address are percent-encoded.
std::string AddressPart(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c == '%' || c == '#' || c == '?') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::string EscapeAttribute(const std::string& text) {
    std::string out;
    for (char c : EscapeHtml(text)) {
        if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

}  // namespace

CalendarDate Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string SliksDateText(const CalendarDate& date) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month = date.month >= 1 && date.month <= 12 ? date.month - 1 : 0;
    char year[16];
    std::snprintf(year, sizeof year, "%04d", date.year);
    return std::to_string(date.day) + " " + months[month] + " " + year;
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string EscapeForScript(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '<':
                out += c;
                if (i + 1 < text.size() && text[i + 1] == '/') {
                    out += "\\/";
                    ++i;
                }
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[5];
                    std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
                    out += code;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string BuildSliksScript(const SliksSource& key, const CalendarDate& date) {
    IndentedText out;
    out.bytes().reserve(64 + static_cast<std::size_t>(key.taxonCount) * (5 * key.stateCount + 100));
    out.WriteIndented(0, "binary = 1");
    out.WriteIndented(0, "");
    // A title file with no lines still opens the heading, so the string is whole.
    const std::string title = key.titleLines.empty() ? std::string() : key.titleLines.front();
    out.WriteIndented(
        0, "var dataset = " + std::string(1, kQuote) + "<center><h1>" + Text(title) + "</h1>\\");
    for (std::size_t i = 1; i < key.titleLines.size(); ++i) {
        if (!BlankLine(key.titleLines[i])) out.WriteIndented(0, HeadingLine(key.titleLines[i]));
    }
    out.WriteIndented(0,
                      "Converted to SLIKS " + SliksDateText(date) + " by Vardel's KIVO Edit<br>\\");
    out.WriteIndented(0, "</center>" + std::string(1, kQuote));
    out.WriteIndented(0, "");

    // An array with no rows after its header is closed on the header's line.
    const std::string charsHeader = "var chars = [ [" + Quoted("Latin Name") + "]";
    if (key.stateCount <= 0)
        out.WriteIndented(0, charsHeader + " ]");
    else
        out.WriteIndented(0, charsHeader + ",");
    for (int s = 0; s < key.stateCount; ++s) {
        out.WriteIndented(14, "[" + Quoted(Text(key.stateText(s))) + ", " + Quoted("Yes") + ", " +
                                  Quoted("No") + "]" + (s + 1 < key.stateCount ? "," : " ]"));
    }
    out.WriteIndented(0, "");

    const std::string itemsHeader = "var items = [ [" + Quoted("") + "]";
    if (key.taxonCount <= 0)
        out.WriteIndented(0, itemsHeader + " ]");
    else
        out.WriteIndented(0, itemsHeader + ",");
    for (int t = 0; t < key.taxonCount; ++t) {
        out.WriteIndented(14, "[" + Quoted(Text(key.taxonText(t))), false);
        for (int s = 0; s < key.stateCount; ++s) {
            out.WriteIndented(0, AnswerPiece(key.cell(s, t)), false);
        }
        out.WriteIndented(0, ", " + Quoted("") + "]" + (t + 1 < key.taxonCount ? "," : " ]"));
    }
    out.WriteIndented(0, "");
    return std::move(out.bytes());
}

std::string BuildSliksPage(const std::string& keyName, const CalendarDate& date) {
    const std::string address = Setting(KIVO_SLIKS_WEB_ADDRESS);
    IndentedText out;
    out.WriteIndented(0, "<html>");
    out.WriteIndented(3, "<!---");
    out.WriteIndented(6, Setting(KIVO_SLIKS_SOFTWARE_LINE));
    out.WriteIndented(9, Setting(KIVO_SLIKS_COPYRIGHT_LINE));
    out.WriteIndented(9, address.empty() ? "For more information, see the SLIKS web site."
                                         : "For more information, see " + address);
    out.WriteIndented(6, Setting(KIVO_SLIKS_KEY_COPYRIGHT_LINE));
    out.WriteIndented(
        6, "This file was generated on " + SliksDateText(date) + " by KIVO2SLIKS, written by");
    out.WriteIndented(9, Setting(KIVO_SLIKS_AUTHOR_LINE));
    out.WriteIndented(9, Setting(KIVO_SLIKS_INSTITUTION_LINE));
    out.WriteIndented(3, "--->");
    out.WriteIndented(3, "<head>");
    out.WriteIndented(6, "<title>SLIKS key for " + EscapeHtml(keyName) + "</title>");
    out.WriteIndented(
        6, "<script language=JavaScript src=" + Quoted("SLIKS-mainscript.js") + "></script>");
    out.WriteIndented(6, "<script language=JavaScript src=" +
                             Quoted(EscapeAttribute(AddressPart(keyName) + ".js")) + "></script>");
    out.WriteIndented(3, "</head>");
    out.WriteIndented(3, "<script language=JavaScript>top.initialize()</script>");
    out.WriteIndented(0, "</html>");
    return std::move(out.bytes());
}

void WriteSliksFiles(const std::string& folder, const SliksSource& key, const CalendarDate& date) {
    // The script is built whole before anything is written: a key that cannot be read leaves
    // the folder as it was.
    std::string script = BuildSliksScript(key, date);
    ReplaceFilesTogether({{Joined(folder, key.keyName + ".js"), std::move(script)}});
    ReplaceFilesTogether(
        {{Joined(folder, key.keyName + ".html"), BuildSliksPage(key.keyName, date)}});
}

std::string SliksNumericNote(const std::string& numericFile, int taxonCount) {
    const std::string path = platform::ResolveCase(numericFile);
    if (numericFile.empty() || !platform::FileExists(path)) return {};
    keyformat::NumericData numeric;
    try {
        numeric = keyformat::ReadNumericFile(path, taxonCount);
    } catch (const keyformat::FileError& error) {
        return platform::Args(platform::Translate("SliksExport",
                                                  "SLIKS holds the yes/no part of the key; the "
                                                  "numeric characters of %1 are left out (%2)."),
                              {platform::NameOf(path), error.description()});
    }
    if (numeric.empty()) return {};
    std::string names;
    for (std::size_t c = 0; c < numeric.characters.size(); ++c)
        names += (c > 0 ? ", \"" : "\"") + numeric.characters[c].name + "\"";
    const int count = static_cast<int>(numeric.characters.size());
    // English's own words for one; the catalogues give each language its plural forms.
    return platform::Arg(
        count == 1 ? platform::Translate("SliksExport",
                                         "SLIKS holds the yes/no part of the key; it leaves out "
                                         "the %n numeric character %1.",
                                         nullptr, count)
                   : platform::Translate("SliksExport",
                                         "SLIKS holds the yes/no part of the key; it leaves out "
                                         "the %n numeric characters %1.",
                                         nullptr, count),
        names);
}

}  // namespace kivoedit
