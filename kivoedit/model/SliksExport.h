#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kivoedit {

struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;
};

// Today in the local time zone.
CalendarDate Today();

// "d mmm yyyy": the day without a leading zero, the English month abbreviation, the year.
std::string SliksDateText(const CalendarDate& date);

// The key as the export reads it.
struct SliksSource {
    std::string keyName;
    std::vector<std::string> titleLines;  // as read, not trimmed
    int stateCount = 0;
    int taxonCount = 0;
    std::function<std::string(int state)> stateText;
    std::function<std::string(int taxon)> taxonText;
    std::function<char(int state, int taxon)> cell;
};

// The bytes of the data script KeyName.js and of the page KeyName.html (Windows-1252, every
// line ended by CR LF). Key texts are plain text: they are escaped for HTML and for a
// JavaScript string; the markup the export adds stays markup.
std::string BuildSliksScript(const SliksSource& key, const CalendarDate& date);
std::string BuildSliksPage(const std::string& keyName, const CalendarDate& date);

// Writes folder/KeyName.js, then folder/KeyName.html, each replacing an old file of its name
// in one step (a file is never left half written). keyformat::FileError on failure; the
// script stays when the page fails. An empty folder is the current directory.
void WriteSliksFiles(const std::string& folder, const SliksSource& key, const CalendarDate& date);

// What to tell of the numeric characters a SLIKS export leaves out, "" when the key has none:
// they are read from the key's numeric file `numericFile` (missing: none) for a key of
// `taxonCount` taxa, and named once, in key order.
std::string SliksNumericNote(const std::string& numericFile, int taxonCount);

// The escapes: a text as the body of a JavaScript string in double quotes (backslash, double
// quote, control characters, and "</" as "<\/"), and a text as HTML character data (& < >).
std::string EscapeForScript(const std::string& text);
std::string EscapeHtml(const std::string& text);

}  // namespace kivoedit
