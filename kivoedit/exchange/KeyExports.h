#pragma once

#include <string>
#include <vector>

#include "keyformat/KeyWriter.h"

// The key written in the exchange formats of other programs: SDD 1.1 (XML), a DELTA data set
// and a NEXUS matrix. The characters are those of ExportCharactersOf.
namespace kivoedit {

// What an export takes beside the key's content.
struct ExportSource {
    keyformat::KeyContent key;
    // The key's folder (with its final "/"), where its notes files and pictures are found.
    std::string folder;
    // The moment written as the document's creation ("2026-12-31T09:00:00").
    std::string created;
};

// An export's result: the files' bytes, and what it left out, one line each.
struct ExportResult {
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    std::vector<std::string> report;
};

// The SDD document (UTF-8): the title page as the dataset's representation (its first line
// the label, the others the detail), each taxon a taxon name (scientific and common name)
// and a coded description, each character categorical, the notes as natural-language
// descriptions and the pictures as media objects whose addresses are relative to `sddFolder`
// (with its final "/"). Bytes that XML cannot hold (control characters) become "?".
ExportResult ExportSdd(const ExportSource& source, const std::string& sddFolder);

// The DELTA data set `specs`, `chars` and `items` (Windows-1252; the characters that DELTA
// reads as marks written as RTF escapes), the index groups as character headings.
ExportResult ExportDelta(const ExportSource& source);

// A NEXUS file with one DATA block of DATATYPE=STANDARD (UTF-8).
ExportResult ExportNexus(const ExportSource& source);

// Writes each file of the result into `folder` (with its final "/"), all of them whole or
// none; keyformat::FileError on failure.
void WriteExportFiles(const ExportResult& result, const std::string& folder);
// Writes the one file of an SDD or NEXUS result as `path`, whole or not at all.
void WriteExportFile(const ExportResult& result, const std::string& path);

// The path of `target` relative to `from` (both absolute folders with a final "/", or a file
// and a folder): "../keys/ABAL.JPG".
std::string RelativePath(const std::string& target, const std::string& from);

}  // namespace kivoedit
