#include "kivoedit/webkey/WebKeyExport.h"

#include <sys/stat.h>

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
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivoedit/model/FileReplacement.h"
#include "kivoedit/model/SliksExport.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/webkey/WebPlayerFiles.h"
#include "platform/Files.h"
#include "platform/KeyReference.h"
#include "platform/Win1252.h"

namespace kivoedit {

const char* const kWebKeyPageName = "index.html";
const char* const kWebKeyDataName = "key-data.js";

namespace {

constexpr int kMostSeriesPictures = 99;
const char* const kFilesFolder = "files";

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

    // The name under "files/" of the file the reference names, or nothing.
    std::optional<std::string> Take(const std::string& reference) {
        if (!realFolder_) return std::nullopt;
        const std::optional<std::string> found = keyref::Resolve(folder_, reference);
        if (!found || !RegularFile(*found)) return std::nullopt;
        const std::optional<std::string> real = RealPath(*found);
        if (!real || real->compare(0, realFolder_->size() + 1, *realFolder_ + "/") != 0)
            return std::nullopt;
        auto known = byPath_.find(*real);
        if (known != byPath_.end()) return known->second;
        const std::string name = UniqueName(SafeName(platform::NameOf(*real)));
        byPath_[*real] = name;
        files_.push_back({*real, name});
        return name;
    }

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
};

std::vector<std::string> TaxonPictures(FileCollector& files, const std::string& reference) {
    std::vector<std::string> pictures;
    if (auto first = files.Take(keyref::ImageFileName(reference))) pictures.push_back(*first);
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

// A cell's value in the packed rows: 0 unknown, 1 present, 2 absent, 3 both.
int CellValue(char code) {
    return code == '+' ? 1 : code == '-' ? 2 : code == '*' ? 3 : 0;
}

// Each state's cells packed three taxa to a character of the base64 alphabet: the first taxon
// in the lowest two bits. A third of the bytes, so a third of the work to load.
void WriteCells(ScriptWriter& out, const WebKeySource& key) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t taxa = key.taxa.size();
    out.Array(
        key.cells,
        [&out, taxa](const std::string& row) {
            std::string packed = "\"";
            for (std::size_t t = 0; t < taxa; t += 3) {
                int value = 0;
                for (std::size_t k = 0; k < 3 && t + k < taxa; ++k)
                    value |= CellValue(t + k < row.size() ? row[t + k] : '?') << (2 * k);
                packed += digits[value];
            }
            out.Raw(packed + "\"");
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

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// Makes the folder and any missing folder above it.
void MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw keyformat::FileError::FromErrno(path, error.value());
    if (!std::filesystem::is_directory(path, error))
        throw keyformat::FileError::FromErrno(path, ENOTDIR);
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

WebKeyCompanions FindWebKeyCompanions(const WebKeySource& key) {
    WebKeyCompanions companions;
    companions.taxonPictures.resize(key.taxa.size());
    companions.taxonNotes.assign(key.taxa.size(), -1);
    FileCollector files(key.folder, companions.files);
    std::map<std::string, int> notesByName;
    for (std::size_t t = 0; t < key.taxa.size(); ++t) {
        const keyformat::TaxonParts parts = keyformat::SplitTaxonText(key.taxa[t]);
        if (parts.hasImage && !parts.image.empty())
            companions.taxonPictures[t] = TaxonPictures(files, parts.image);
        if (!parts.hasNotes) continue;
        const std::optional<std::string> name = files.Take(parts.notes);
        if (!name) continue;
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
            if (entry.hasImage && !entry.image.empty())
                picture = files.Take(keyref::ImageFileName(entry.image));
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
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

std::string BuildWebKeyData(const WebKeySource& key, const WebKeyCompanions& companions) {
    ScriptWriter out;
    out.str().reserve(64 + key.cells.size() * (key.taxa.size() + 4) +
                      100 * (key.taxa.size() + key.states.size()));
    out.Raw("window.kivoKeyData = {\n\"format\": 1,\n\"name\": ");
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
    out.Raw("\n};\n");
    return std::move(out.str());
}

void WriteWebKey(const std::string& folder, const WebKeySource& key) {
    const WebKeyCompanions companions = FindWebKeyCompanions(key);
    std::vector<NewFile> files;
    files.push_back({Joined(folder, kWebKeyDataName), BuildWebKeyData(key, companions)});
    for (const WebPlayerFile& player : WebPlayerFiles())
        files.push_back({Joined(folder, player.name), std::string(player.bytes, player.size)});
    if (!folder.empty()) MakeFolder(folder);
    if (!companions.files.empty()) {
        const std::string media = Joined(folder, kFilesFolder);
        MakeFolder(media);
        for (const WebKeyFile& file : companions.files)
            files.push_back({Joined(media, file.name), ReadWhole(file.source)});
    }
    ReplaceFilesTogether(files);
}

WebKeySource ReadWebKeySource(TEngKivoKey& key) {
    WebKeySource source;
    if (!key.KeyOpen()) return source;
    source.keyName = key.KeyName();
    source.folder = key.Directory();
    source.titleLines = key.ReadTitleLines();
    for (int s = 0; s < key.StateCount(); ++s) source.states.push_back(key.GetStateText(s));
    for (int t = 0; t < key.TaxonCount(); ++t) source.taxa.push_back(key.GetTaxonName(t));
    source.cells.assign(static_cast<std::size_t>(key.StateCount()),
                        std::string(static_cast<std::size_t>(key.TaxonCount()), '?'));
    for (int s = 0; s < key.StateCount(); ++s)
        for (int t = 0; t < key.TaxonCount(); ++t)
            source.cells[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)] =
                key.GetCellCode(s, t);
    const std::string index = platform::ResolveCase(key.GetIndFileName());
    if (RegularFile(index)) {
        source.hasIndex = true;
        source.index = keyformat::ReadIndexFile(index, key.StateCount());
    }
    return source;
}

}  // namespace kivoedit
