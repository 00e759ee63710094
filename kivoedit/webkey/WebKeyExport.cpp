#include "kivoedit/webkey/WebKeyExport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "keyformat/FileError.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/NumericFile.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivoedit/model/FileReplacement.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/SliksExport.h"
#include "kivoedit/webkey/WebPlayerFiles.h"
#include "platform/Files.h"
#include "platform/KeyReference.h"
#include "platform/Translate.h"
#include "platform/Win1252.h"

namespace kivoedit {

const char* const kWebKeyPageName = "index.html";
const char* const kWebKeyDataName = "key-data.js";
const char* const kWebKeyManifestName = "kivo.webmanifest";
const char* const kWebKeyOfflineListName = "kivo-offline-list.js";
const char* const kWebKeyListName = ".kivo-web-export";

WebKeyFolderInUse::WebKeyFolderInUse(const std::string& folder, std::vector<std::string> strangers)
    : keyformat::FileError(folder, platform::Translate("WebKeyExport",
                                                       "holds files that the web "
                                                       "export did not write")),
      strangers_(std::move(strangers)) {}

namespace {

constexpr int kMostSeriesPictures = 99;
const char* const kFilesFolder = "files";
const char* const kOutsideTheFolder =
    KIVO_TRANSLATE_NOOP("WebKeyExport", "is not in the key's folder");

std::optional<std::string> RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
    return std::string(resolved);
}

bool RegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A file name that needs no escaping in an address: letters, digits, ".", "-" and "_".
std::string SafeName(const std::string& name) {
    std::string safe;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    if (safe.empty() || safe[0] == '.') safe.insert(0, "_");
    return safe;
}

// Gathers the companion files: each resolved file once, under a name of its own.
class FileCollector {
public:
    FileCollector(const std::string& folder, std::vector<WebKeyFile>& files)
        : folder_(folder), realFolder_(RealPath(folder.empty() ? "." : folder)), files_(files) {}

    // The name under "files/" of the file the reference names, or nothing (and Refusal() says
    // why).
    std::optional<std::string> Take(const std::string& reference) {
        refusal_ = KIVO_TRANSLATE_NOOP("WebKeyExport", "is missing");
        if (!realFolder_) return std::nullopt;
        const keyref::Located located = keyref::Locate(folder_, reference);
        if (located.status == keyref::Lookup::Outside) refusal_ = kOutsideTheFolder;
        if (located.status != keyref::Lookup::Found) return std::nullopt;
        const std::optional<std::string> found = located.path;
        refusal_ = KIVO_TRANSLATE_NOOP("WebKeyExport", "is not a plain file");
        if (!RegularFile(*found)) return std::nullopt;
        const std::optional<std::string> real = RealPath(*found);
        refusal_ = kOutsideTheFolder;
        if (!real || real->compare(0, realFolder_->size() + 1, *realFolder_ + "/") != 0)
            return std::nullopt;
        refusal_ = "";
        auto known = byPath_.find(*real);
        if (known != byPath_.end()) return known->second;
        const std::string name = UniqueName(SafeName(platform::NameOf(*real)));
        byPath_[*real] = name;
        files_.push_back({*real, name});
        return name;
    }

    // Why the last Take gave nothing: "is missing", "is not in the key's folder", ...
    const char* Refusal() const { return refusal_; }

private:
    std::string UniqueName(const std::string& wanted) {
        std::string name = wanted;
        const std::size_t dot = wanted.rfind('.');
        const std::string stem =
            dot == std::string::npos || dot == 0 ? wanted : wanted.substr(0, dot);
        const std::string extension = stem.size() == wanted.size() ? "" : wanted.substr(dot);
        for (int n = 2; !names_.insert(keyformat::AsciiLower(name)).second; ++n)
            name = stem + "-" + std::to_string(n) + extension;
        return name;
    }

    std::string folder_;
    std::optional<std::string> realFolder_;
    std::vector<WebKeyFile>& files_;
    std::map<std::string, std::string> byPath_;
    std::set<std::string> names_;
    const char* refusal_ = "";  // its English text, translated where it is told
};

// The taxon's picture and series; `refusal` says why the picture itself was not taken.
std::vector<std::string> TaxonPictures(FileCollector& files, const std::string& reference,
                                       std::string& refusal) {
    std::vector<std::string> pictures;
    if (auto first = files.Take(keyref::ImageFileName(reference))) pictures.push_back(*first);
    refusal = files.Refusal();
    for (const char* extension : {".JPG", ".GIF"}) {
        for (int k = 1; k <= kMostSeriesPictures; ++k) {
            const bool raise = std::string(extension) == ".JPG";
            auto numbered = files.Take(keyref::NumberedFileName(reference, k, extension, raise));
            if (!numbered) break;
            pictures.push_back(*numbered);
        }
    }
    return pictures;
}

std::string NotesText(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || info.st_size > kWebKeyInlineNotesBytes) return "";
    try {
        std::string text;
        for (const std::string& line : keyformat::SplitLines(keyformat::ReadTextFile(path)))
            text += line + "\n";
        return text;
    } catch (const keyformat::FileError&) {
        return "";
    }
}

// Writes JavaScript values into the data script.
class ScriptWriter {
public:
    void Text(const std::string& win1252) {
        out_ += '"';
        out_ += EscapeForScript(platform::Win1252ToUtf8(win1252));
        out_ += '"';
    }
    void Raw(const std::string& text) { out_ += text; }
    void Int(long long n) { out_ += std::to_string(n); }
    template <typename Items, typename Each>
    void Array(const Items& items, Each each, const char* separator = ",") {
        out_ += '[';
        bool first = true;
        for (const auto& item : items) {
            if (!first) out_ += separator;
            first = false;
            each(item);
        }
        out_ += ']';
    }
    std::string& str() { return out_; }

private:
    std::string out_;
};

// A cell as the page reads it: "+", "-", "*" or "?" for every other byte.
char CellLetter(char code) {
    return code == '+' || code == '-' || code == '*' ? code : '?';
}

void WriteTaxa(ScriptWriter& out, const WebKeySource& key) {
    out.Array(
        key.taxa,
        [&out](const std::string& text) {
            const keyformat::TaxonParts parts = keyformat::SplitTaxonText(text);
            out.Raw("[");
            out.Text(parts.scientific);
            out.Raw(",");
            out.Text(parts.common);
            out.Raw("]");
        },
        ",\n");
}

// The bits of a cell in the two planes of a packed row: "+" present, "-" absent, "*" both,
// any other byte unknown (in neither).
bool InPresentPlane(char code) {
    return code == '+' || code == '*';
}
bool InAbsentPlane(char code) {
    return code == '-' || code == '*';
}

// The base64 digits of bytes, padded with "=" as the browser's atob reads them.
void AppendBase64(std::string& out, const std::vector<unsigned char>& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const unsigned value =
            (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        out += digits[(value >> 18) & 63];
        out += digits[(value >> 12) & 63];
        out += left > 1 ? digits[(value >> 6) & 63] : '=';
        out += left > 2 ? digits[value & 63] : '=';
    }
}

// Each state's cells as two planes of a bit per taxon, the "present or both" plane and then the
// "absent or both" plane, each of (taxa + 7) / 8 bytes with the first taxon in the lowest bit of
// the first byte, in base64: two bits a cell, and the browser's own atob unpacks them.
void WriteCells(ScriptWriter& out, const WebKeySource& key) {
    const std::size_t taxa = key.taxa.size();
    const std::size_t plane = (taxa + 7) / 8;
    std::vector<unsigned char> bytes(2 * plane);
    out.Array(
        key.cells,
        [&](const std::string& row) {
            std::fill(bytes.begin(), bytes.end(), 0);
            for (std::size_t t = 0; t < taxa && t < row.size(); ++t) {
                const unsigned char bit = static_cast<unsigned char>(1U << (t % 8));
                if (InPresentPlane(row[t])) bytes[t / 8] |= bit;
                if (InAbsentPlane(row[t])) bytes[plane + t / 8] |= bit;
            }
            std::string& text = out.str();
            text += '"';
            AppendBase64(text, bytes);
            text += '"';
        },
        ",\n");
}

void WriteIndex(ScriptWriter& out, const WebKeySource& key, const WebKeyCompanions& companions) {
    if (!key.hasIndex) return out.Raw("null");
    out.Array(
        key.index.groups,
        [&](const keyformat::IndexGroup& group) {
            out.Raw("[");
            out.Text(group.caption);
            out.Raw(",");
            out.Array(group.entries, [&](int number) {
                const keyformat::IndexEntry& entry =
                    key.index.entries[static_cast<std::size_t>(number)];
                out.Raw("[");
                out.Text(entry.buttonText);
                out.Raw(",");
                const std::size_t n = static_cast<std::size_t>(number);
                out.Text(n < companions.buttonPictures.size() &&
                                 !companions.buttonPictures[n].empty()
                             ? std::string(kFilesFolder) + "/" + companions.buttonPictures[n]
                             : std::string());
                out.Raw(",");
                out.Array(entry.ranges, [&](const keyformat::IndexRange& range) {
                    out.Raw("[" + std::to_string(range.first) + "," + std::to_string(range.last) +
                            "]");
                });
                out.Raw("]");
            });
            out.Raw("]");
        },
        ",\n");
}

void WriteCompanions(ScriptWriter& out, const WebKeyCompanions& companions) {
    std::vector<int> withPictures;
    for (std::size_t t = 0; t < companions.taxonPictures.size(); ++t)
        if (!companions.taxonPictures[t].empty()) withPictures.push_back(static_cast<int>(t));
    out.Raw(",\n\"pictures\": ");
    out.Array(
        withPictures,
        [&](int t) {
            out.Raw("[" + std::to_string(t) + ",");
            out.Array(
                companions.taxonPictures[static_cast<std::size_t>(t)],
                [&](const std::string& name) { out.Text(std::string(kFilesFolder) + "/" + name); });
            out.Raw("]");
        },
        ",\n");
    std::vector<int> withNotes;
    for (std::size_t t = 0; t < companions.taxonNotes.size(); ++t)
        if (companions.taxonNotes[t] >= 0) withNotes.push_back(static_cast<int>(t));
    out.Raw(",\n\"notes\": ");
    out.Array(
        withNotes,
        [&](int t) {
            const WebKeyCompanions::Notes& notes = companions.notes[static_cast<std::size_t>(
                companions.taxonNotes[static_cast<std::size_t>(t)])];
            out.Raw("[" + std::to_string(t) + ",");
            out.Text(std::string(kFilesFolder) + "/" + notes.name);
            out.Raw(",");
            out.Text(notes.text);
            out.Raw("]");
        },
        ",\n");
}

// The numeric characters: a part of their own after the others, so that the yes/no part reads
// as before.
void WriteNumeric(ScriptWriter& out, const WebKeySource& key) {
    if (key.numeric.empty()) return;
    const std::size_t taxa = key.taxa.size();
    const auto valueOf = [&key](std::size_t c, std::size_t t) -> const keyformat::NumericValue* {
        const auto& values = key.numeric.values;
        return c < values.size() && t < values[c].size() ? &values[c][t] : nullptr;
    };
    const auto ends = [&](std::size_t c, bool low) {
        out.Raw("[");
        for (std::size_t t = 0; t < taxa; ++t) {
            if (t > 0) out.Raw(",");
            const keyformat::NumericValue* value = valueOf(c, t);
            if (value == nullptr || !value->IsKnown())
                out.Raw("null");
            else
                out.Raw(keyformat::FormatNumber(low ? value->FullLow() : value->FullHigh()));
        }
        out.Raw("]");
    };
    out.Raw(",\n\"numeric\": [");
    for (std::size_t c = 0; c < key.numeric.characters.size(); ++c) {
        const keyformat::NumericCharacter& character = key.numeric.characters[c];
        out.Raw(c == 0 ? "\n[" : ",\n[");
        out.Text(character.name);
        out.Raw(",");
        out.Text(character.unit);
        out.Raw(character.kind == keyformat::NumericKind::Integer ? ",\"integer\",\n["
                                                                  : ",\"real\",\n[");
        for (std::size_t t = 0; t < taxa; ++t) {
            if (t > 0) out.Raw(",");
            const keyformat::NumericValue* value = valueOf(c, t);
            out.Text(value == nullptr ? std::string() : value->Text());
        }
        out.Raw("],\n");
        ends(c, true);
        out.Raw(",\n");
        ends(c, false);
        out.Raw("]");
    }
    out.Raw("\n]");
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// The list of what an export wrote, kept in the folder so that the next export knows its own,
// then the author's files that a replacing export was told to leave beside it.
constexpr const char* kListHeading = "KIVO web export: the files it wrote";
constexpr const char* kKeptHeading = "Files of the author's, left alone:";

std::string ListOfFiles(const std::vector<std::string>& names,
                        const std::vector<std::string>& kept) {
    std::string text = std::string(kListHeading) + "\n";
    for (const std::string& name : names) text += name + "\n";
    if (kept.empty()) return text;
    text += std::string(kKeptHeading) + "\n";
    for (const std::string& name : kept) text += name + "\n";
    return text;
}

// What an earlier export's list gives: the files it wrote (each a plain name or "files/" and a
// plain name) and the author's files it was told to leave alone (plain names).
struct EarlierExport {
    std::set<std::string> written;
    std::set<std::string> kept;
};

// A name at the top of the folder that some version of the export writes: the page, the data
// script, the manifest or a player file (script, style sheet, icon). Only these are ever removed as
// an earlier export's, whatever a list in the folder says, so a list written by hand cannot make an
// export remove the author's files.
bool PlayerFileName(const std::string& name) {
    const auto endsWith = [&name](const std::string& end) {
        return name.size() >= end.size() &&
               name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return name == kWebKeyPageName || name == kWebKeyDataName || name == kWebKeyManifestName ||
           (name.compare(0, 5, "kivo-") == 0 &&
            (endsWith(".js") || endsWith(".css") || endsWith(".png")));
}

EarlierExport ReadEarlierExport(const std::string& folder) {
    EarlierExport earlier;
    const std::string list = Joined(folder, kWebKeyListName);
    struct stat info {};
    if (::lstat(list.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return earlier;
    std::vector<std::string> lines;
    try {
        lines = keyformat::SplitLines(keyformat::ReadTextFile(list, 4LL * 1024 * 1024));
    } catch (const keyformat::FileError&) {
        return earlier;
    }
    if (lines.empty() || lines[0] != kListHeading) return earlier;
    std::set<std::string>* into = &earlier.written;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i] == kKeptHeading) {
            into = &earlier.kept;
            continue;
        }
        std::string name = lines[i];
        const bool media = into == &earlier.written && name.compare(0, 6, "files/") == 0;
        if (media) name = name.substr(6);
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
            continue;
        if (into == &earlier.written && !media && !PlayerFileName(name)) continue;
        into->insert(lines[i]);
    }
    return earlier;
}

// What a folder holds before an export writes into it.
struct WebKeyFolder {
    std::vector<std::string> strangers;       // entries no export wrote, sorted
    std::vector<std::string> kept;            // the author's files beside an earlier export
    std::vector<std::string> stale;           // files to remove: "files/" entries not rewritten
    std::vector<std::string> foldersInMedia;  // folders inside "files/"
    bool mediaNotAFolder = false;             // "files" is a file or a link
};

WebKeyFolder LookAtFolder(const std::string& folder, const std::vector<std::string>& writing) {
    WebKeyFolder found;
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string here = folder.empty() ? "." : folder;
    if (!fs::is_directory(here, error)) return found;
    const EarlierExport earlier = ReadEarlierExport(folder);
    std::set<std::string> written;  // in lower case: a file is replaced in whatever case it has
    for (const std::string& name : writing) written.insert(keyformat::AsciiLower(name));
    const auto ours = [&](const std::string& name) {
        return earlier.written.count(name) > 0 || written.count(keyformat::AsciiLower(name)) > 0;
    };
    for (const fs::directory_entry& entry : fs::directory_iterator(here, error)) {
        const std::string name = entry.path().filename().string();
        if (name == kWebKeyListName) continue;
        if (name == kFilesFolder) {
            if (!entry.is_directory(error) || entry.is_symlink(error)) {
                found.mediaNotAFolder = true;
                found.strangers.push_back(name);
            }
            continue;
        }
        if (earlier.kept.count(name) > 0 && !ours(name))
            found.kept.push_back(name);
        else if (!ours(name))
            found.strangers.push_back(name);
        else if (written.count(keyformat::AsciiLower(name)) == 0)
            found.stale.push_back(name);
    }
    const std::string media = Joined(here, kFilesFolder);
    if (!found.mediaNotAFolder && fs::is_directory(media, error)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(media, error)) {
            const std::string name =
                std::string(kFilesFolder) + "/" + entry.path().filename().string();
            const bool isFolder = entry.is_directory(error) && !entry.is_symlink(error);
            if (isFolder) found.foldersInMedia.push_back(entry.path().filename().string());
            if (isFolder || !ours(name)) found.strangers.push_back(name);
            if (!isFolder && written.count(keyformat::AsciiLower(name)) == 0)
                found.stale.push_back(name);
        }
    }
    std::sort(found.strangers.begin(), found.strangers.end());
    return found;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw keyformat::FileError::FromErrno(path, errno ? errno : EIO);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw keyformat::FileError::FromErrno(path, EIO);
    return bytes.str();
}

}  // namespace

std::string TitlePageLine(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    std::string text = line.substr(first, line.find_last_not_of(' ') - first + 1);
    if (!text.empty() && text[0] == '\x03') text.erase(0, 1);
    const std::size_t c = text.find("(c)");
    if (c != std::string::npos) text.replace(c, 3, "\xA9");
    return text;
}

std::string PictureNamed(const std::string& name) {
    return platform::Arg(platform::Translate("WebKeyExport", "picture %1"), name);
}

WebKeyCompanions FindWebKeyCompanions(const WebKeySource& key) {
    WebKeyCompanions companions;
    companions.taxonPictures.resize(key.taxa.size());
    companions.taxonNotes.assign(key.taxa.size(), -1);
    FileCollector files(key.folder, companions.files);
    std::map<std::string, int> notesByName;
    const auto leaveOut = [&companions](const std::string& owner, const std::string& file,
                                        const std::string& why) {
        companions.leftOut.push_back(
            platform::Args(platform::Translate("WebKeyExport", "%1: %2 %3; left out"),
                           {owner, file, platform::Translate("WebKeyExport", why.c_str())}));
    };
    for (std::size_t t = 0; t < key.taxa.size(); ++t) {
        const keyformat::TaxonParts parts = keyformat::SplitTaxonText(key.taxa[t]);
        if (parts.hasImage && !parts.image.empty()) {
            std::string refusal;
            companions.taxonPictures[t] = TaxonPictures(files, parts.image, refusal);
            if (companions.taxonPictures[t].empty()) {
                leaveOut(parts.scientific, PictureNamed(keyref::ImageFileName(parts.image)),
                         refusal);
            }
        }
        if (!parts.hasNotes) continue;
        const std::optional<std::string> name = files.Take(parts.notes);
        if (!name) {
            leaveOut(parts.scientific,
                     platform::Arg(platform::Translate("WebKeyExport", "notes file \"%1\""),
                                   parts.notes),
                     files.Refusal());
            continue;
        }
        auto known = notesByName.find(*name);
        if (known == notesByName.end()) {
            known = notesByName.emplace(*name, static_cast<int>(companions.notes.size())).first;
            std::string source;
            for (const WebKeyFile& file : companions.files)
                if (file.name == *name) source = file.source;
            companions.notes.push_back({*name, NotesText(source)});
        }
        companions.taxonNotes[t] = known->second;
    }
    if (key.hasIndex) {
        for (const keyformat::IndexEntry& entry : key.index.entries) {
            std::optional<std::string> picture;
            if (entry.hasImage && !entry.image.empty()) {
                picture = files.Take(keyref::ImageFileName(entry.image));
                if (!picture) {
                    leaveOut(
                        platform::Arg(platform::Translate("WebKeyExport", "index button \"%1\""),
                                      entry.buttonText),
                        PictureNamed(keyref::ImageFileName(entry.image)), files.Refusal());
                }
            }
            companions.buttonPictures.push_back(picture.value_or(""));
        }
    }
    return companions;
}

std::string WebKeyFingerprint(const WebKeySource& key) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    auto add = [&hash](const std::string& bytes) {
        for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
        hash = (hash ^ 0xFF) * 1099511628211ULL;  // ends each piece: no two splits hash alike
    };
    add(std::to_string(key.taxa.size()) + "x" + std::to_string(key.states.size()));
    for (const std::string& text : key.taxa) add(text);
    for (const std::string& text : key.states) add(text);
    for (const std::string& row : key.cells) {
        std::string letters;
        for (std::size_t t = 0; t < key.taxa.size(); ++t)
            letters += CellLetter(t < row.size() ? row[t] : '?');
        add(letters);
    }
    // Numeric characters only where there are some: the fingerprint of a yes/no key stays.
    for (std::size_t c = 0; c < key.numeric.characters.size(); ++c) {
        const keyformat::NumericCharacter& character = key.numeric.characters[c];
        add("numeric " + character.name);
        add(character.unit);
        add(character.kind == keyformat::NumericKind::Integer ? "integer" : "real");
        if (c >= key.numeric.values.size()) continue;
        for (const keyformat::NumericValue& value : key.numeric.values[c]) add(value.Text());
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

std::string BuildWebKeyData(const WebKeySource& key, const WebKeyCompanions& companions) {
    ScriptWriter out;
    out.str().reserve(64 + key.cells.size() * ((key.taxa.size() + 7) / 8 * 8 / 3 + 8) +
                      100 * (key.taxa.size() + key.states.size()));
    out.Raw("window.kivoKeyData = {\n\"format\": 2,\n\"name\": ");
    out.Text(key.keyName);
    out.Raw(",\n\"fingerprint\": \"" + WebKeyFingerprint(key) + "\",\n\"title\": ");
    out.Array(
        key.titleLines, [&out](const std::string& line) { out.Text(TitlePageLine(line)); }, ",\n");
    out.Raw(",\n\"states\": ");
    out.Array(
        key.states, [&out](const std::string& text) { out.Text(text); }, ",\n");
    out.Raw(",\n\"taxa\": ");
    WriteTaxa(out, key);
    out.Raw(",\n\"cells\": ");
    WriteCells(out, key);
    out.Raw(",\n\"index\": ");
    WriteIndex(out, key, companions);
    WriteCompanions(out, companions);
    WriteNumeric(out, key);
    out.Raw("\n};\n");
    return std::move(out.str());
}

namespace {

// A JSON string of a UTF-8 text.
std::string JsonText(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[7];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The page's title: the title page's first line that is not empty, else the key's name.
std::string KeyTitle(const WebKeySource& key) {
    for (const std::string& line : key.titleLines) {
        std::string text = TitlePageLine(line);
        if (!text.empty()) return text;
    }
    return key.keyName;
}

}  // namespace

std::string BuildWebKeyManifest(const WebKeySource& key) {
    std::string out = "{\n";
    out += "  \"name\": " + JsonText(platform::Win1252ToUtf8(KeyTitle(key))) + ",\n";
    out += "  \"short_name\": " + JsonText(platform::Win1252ToUtf8(key.keyName)) + ",\n";
    out += "  \"start_url\": \"index.html\",\n  \"scope\": \"./\",\n";
    out += "  \"display\": \"standalone\",\n";
    out += "  \"background_color\": \"#ffffff\",\n  \"theme_color\": \"#1a7f37\",\n";
    out += "  \"icons\": [\n";
    out +=
        "    {\"src\": \"kivo-icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n";
    out +=
        "    {\"src\": \"kivo-icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"},\n";
    out +=
        "    {\"src\": \"kivo-icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", "
        "\"purpose\": \"maskable\"}\n";
    out += "  ]\n}\n";
    return out;
}

std::string BuildWebKeyOfflineList(
    const std::vector<std::pair<std::string, const std::string*>>& files) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    auto add = [&hash](const std::string& bytes) {
        for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
        hash = (hash ^ 0xFF) * 1099511628211ULL;
    };
    std::string names;
    for (const auto& [name, bytes] : files) {
        add(name);
        add(*bytes);
        names += (names.empty() ? "\n  " : ",\n  ") + JsonText(name);
    }
    char version[17];
    std::snprintf(version, sizeof version, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("self.kivoOffline = {\n\"version\": \"") + version + "\",\n\"files\": [" +
           names + "\n]\n};\n";
}

std::vector<std::string> WriteWebKey(const std::string& folder, const WebKeySource& key,
                                     bool replace) {
    WebKeyCompanions companions = FindWebKeyCompanions(key);
    if (!key.numericProblem.empty()) companions.leftOut.push_back(key.numericProblem);
    std::vector<std::string> names = {kWebKeyDataName, kWebKeyManifestName, kWebKeyOfflineListName};
    for (const WebPlayerFile& player : WebPlayerFiles()) names.emplace_back(player.name);
    for (const WebKeyFile& file : companions.files)
        names.push_back(std::string(kFilesFolder) + "/" + file.name);
    const WebKeyFolder existing = LookAtFolder(folder, names);
    if (!existing.strangers.empty() && !replace)
        throw WebKeyFolderInUse(folder, existing.strangers);

    std::vector<NewFile> files;
    std::vector<std::pair<std::string, std::size_t>> offline;  // name, place in files
    auto write = [&](const std::string& name, std::string bytes, bool keptOffline = true) {
        if (keptOffline) offline.emplace_back(name, files.size());
        files.push_back({Joined(folder, name), std::move(bytes)});
    };
    write(kWebKeyDataName, BuildWebKeyData(key, companions));
    write(kWebKeyManifestName, BuildWebKeyManifest(key));
    for (const WebPlayerFile& player : WebPlayerFiles()) {
        // The browser keeps the worker's own script itself.
        const bool worker = std::string(player.name) == "kivo-offline.js";
        write(player.name, std::string(player.bytes, player.size), !worker);
    }
    if (!folder.empty()) platform::MakeFolder(folder);
    const std::string media = Joined(folder, kFilesFolder);
    if (existing.mediaNotAFolder) std::filesystem::remove(media);
    if (!companions.files.empty()) {
        platform::MakeFolder(media);
        for (const WebKeyFile& file : companions.files)
            write(std::string(kFilesFolder) + "/" + file.name, ReadWhole(file.source));
    }
    std::vector<std::pair<std::string, const std::string*>> kept;
    kept.reserve(offline.size());
    for (const auto& [name, place] : offline) kept.emplace_back(name, &files[place].bytes);
    std::string list = BuildWebKeyOfflineList(kept);
    files.push_back({Joined(folder, kWebKeyOfflineListName), std::move(list)});
    for (const std::string& stale : existing.stale)
        files.push_back({Joined(folder, stale), "", true});
    // The author's files at the top of the folder stay, and the next export leaves them alone.
    std::vector<std::string> authors = existing.kept;
    for (const std::string& name : existing.strangers) {
        if (name.compare(0, 6, "files/") != 0 && name != kFilesFolder) authors.push_back(name);
    }
    std::sort(authors.begin(), authors.end());
    files.push_back({Joined(folder, kWebKeyListName), ListOfFiles(names, authors)});
    ReplaceFilesTogether(files);
    // Folders inside "files/" are none of the export's; replacing the web key empties it.
    for (const std::string& below : existing.foldersInMedia) {
        std::error_code ignored;
        std::filesystem::remove_all(Joined(media, below), ignored);
    }
    return companions.leftOut;
}

namespace {

// The key's numeric file, beside its index file with the numeric extension; a damaged one is
// left out and named, so that the web key is the yes/no key as KivoEdit opens it.
void ReadWebKeyNumeric(WebKeySource& source, const std::string& indexFile, int taxonCount) {
    const std::string ind =
        keyformat::Extension(keyformat::KeyFileKind::Index, keyformat::ExtensionCase::Lower);
    if (indexFile.size() < ind.size()) return;
    const std::string path = platform::ResolveCase(
        indexFile.substr(0, indexFile.size() - ind.size()) +
        keyformat::Extension(keyformat::KeyFileKind::Numeric, keyformat::ExtensionCase::Lower));
    if (!RegularFile(path)) return;
    try {
        source.numeric = keyformat::ReadNumericFile(path, taxonCount);
    } catch (const keyformat::FileError& error) {
        source.numeric = {};
        source.numericProblem = platform::Args(
            platform::Translate("WebKeyExport", "numeric file \"%1\": %2; its characters left out"),
            {platform::NameOf(path), error.description()});
    }
}

}  // namespace

WebKeySource WebKeySourceOf(const KeyDocument& document, const OpenOutcome& opened) {
    WebKeySource source;
    source.keyName = opened.keyName;
    source.folder = opened.keyFolder;
    source.titleLines = document.TitleLines();
    source.states = document.Texts(KeySide::States);
    source.taxa = document.Texts(KeySide::Taxa);
    source.cells.assign(static_cast<std::size_t>(document.StateCount()),
                        std::string(static_cast<std::size_t>(document.TaxonCount()), '?'));
    for (int s = 0; s < document.StateCount(); ++s)
        for (int t = 0; t < document.TaxonCount(); ++t)
            source.cells[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)] =
                document.CellCode(s, t);
    const std::string index = platform::ResolveCase(opened.indexFile);
    if (RegularFile(index)) {
        source.hasIndex = true;
        source.index = keyformat::ReadIndexFile(index, document.StateCount());
    }
    ReadWebKeyNumeric(source, opened.indexFile, document.TaxonCount());
    return source;
}

}  // namespace kivoedit
