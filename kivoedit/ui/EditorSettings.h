#pragma once

#include <string>

// KivoEdit's own settings, kept in KIVOEDIT.INI beside KivoWin's settings file. A file that
// cannot be read or written leaves the defaults and the choices of this run.
namespace kivoedit {

// KIVOEDIT.INI's path.
std::string SettingsPath();

// The width of the data grid's name column, in pixels; `fallback` when none was chosen yet.
int ReadNameColumnWidth(int fallback);
void WriteNameColumnWidth(int width);

}  // namespace kivoedit
