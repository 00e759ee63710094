#include "kivowin/engine/KeyStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "keyformat/NumericFile.h"
#include "keyformat/Text.h"
#include "platform/Files.h"
#include "platform/Translate.h"

namespace Util {

const char* const kTooLargeMessage = KIVO_TRANSLATE_NOOP(
    "Util",
    "The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be "
    "opened.");

const char* const kNumericProblemMessage = KIVO_TRANSLATE_NOOP(
    "Util",
    "The numeric characters of this key could not be read, so the key opens with its character "
    "states only.");

std::string NumericProblemMessage(const keyformat::FileError& error) {
    return platform::Translate("Util", kNumericProblemMessage) + "  (" + error.fileName() + ", " +
           error.description() + ".)";
}

namespace {

// A count as the messages write it: thousands set off with commas (1,264).
std::string WithThousands(int value) {
    std::string digits = std::to_string(value);
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Up to three digits get no comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

using keyformat::ExtensionCase;
using keyformat::KeyFileKind;

std::string Cut(const std::string& text) {
    return text.substr(0, std::min<std::size_t>(text.size(), MaxFileNameLength));
}

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// does not.
bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// `path` made absolute against `base` (a folder with a final "/"), without "." and ".."
// steps, with a final "/".
std::string AbsoluteFolder(const std::string& base, const std::string& path) {
    // From base "/a/b/", the path "../c" gives "/a/b/../c" and then "/a/c/". The steps are removed
    // from the text alone, without looking at the disk or following links.
    std::filesystem::path joined = path[0] == '/' ? path : base + path;
    std::string folder = joined.lexically_normal().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string TooLargeMessage(int taxonCount, int stateCount) {
    std::string sizes;
    const std::string taxa =
        platform::Arg(platform::Translate("Util", "%1 taxa"), WithThousands(taxonCount));
    const std::string states = platform::Arg(platform::Translate("Util", "%1 character states"),
                                             WithThousands(stateCount));
    if (taxonCount > MaxItems) sizes = taxa;
    if (stateCount > MaxItems) {
        sizes = sizes.empty()
                    ? states
                    : platform::Arg(platform::Arg(platform::Translate("Util", "%1 and %2"), sizes),
                                    states);
    }
    const std::string limit = WithThousands(MaxItems);
    const std::string limits = platform::Arg(
        platform::Arg(platform::Translate(
                          "Util", "this copy of KIVO opens keys of up to %1 taxa and %2 states"),
                      limit),
        limit);
    return platform::Translate("Util", kTooLargeMessage) + "  (" + sizes + "; " + limits + ".)";
}

KeyPath SplitKeyPath(const std::string& path) {
    KeyPath parts;
    if (path.empty()) return parts;
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder, so "/k.d/ab" has no split. "/k/ab.x.ttl"
    // splits into "/k/", "ab.x" and ".ttl".
    if (dot == std::string::npos || slash == std::string::npos || dot < slash) return parts;
    parts.extension = path.substr(dot);
    parts.name = path.substr(slash + 1, dot - slash - 1);
    parts.folder = path.substr(0, slash + 1);
    parts.splittable = true;
    return parts;
}

std::string DirectoryMissingMessage(const std::string& folder) {
    return platform::Arg(platform::Translate("Util", "Sorry, the directory \"%1\" does not exist."),
                         folder);
}

KeyStore::KeyStore() {
    const std::string current = platform::CurrentDirectory();
    // The root already ends in "/", and a second one would spoil the prefix test in ShownName.
    if (!current.empty()) folder_ = current == "/" ? current : current + "/";
}

void KeyStore::SetKeyName(const std::string& name) {
    keyName_ = Cut(name);
    auto build = [this](KeyFileKind kind) {
        return Cut(keyformat::KeyFileName(keyName_, kind, ExtensionCase::Upper));
    };
    titleFile_ = build(KeyFileKind::Title);
    taxonFile_ = build(KeyFileKind::Taxon);
    stateFile_ = build(KeyFileKind::State);
    dataFile_ = build(KeyFileKind::Data);
    indexFile_ = build(KeyFileKind::Index);
    numericFile_ = build(KeyFileKind::Numeric);
}

void KeyStore::ClearKeyNames() {
    keyName_.clear();
    titleFile_.clear();
    taxonFile_.clear();
    stateFile_.clear();
    dataFile_.clear();
    indexFile_.clear();
    numericFile_.clear();
}

bool KeyStore::ChangeToDirectory(const std::string& folder) {
    if (folder.empty()) return false;
    // A folder that has been deleted stands for an invalid drive: a relative name is then
    // taken from the root.
    const std::string base = folder_.empty() || !IsDirectory(folder_) ? "/" : folder_;
    // Worked out aside, because folder_ may be the base and has to survive a failed test.
    std::string target = AbsoluteFolder(base, folder);
    if (!IsDirectory(target)) return false;
    folder_ = std::move(target);
    return true;
}

std::string KeyStore::PathOf(const std::string& name) const {
    // An empty name stays empty; joined to the folder it would turn into the path of the folder
    // itself.
    if (name.empty()) return name;
    if (name[0] == '/') return platform::ResolveCase(name);
    return platform::ResolveCase((folder_.empty() ? "/" : folder_) + name);
}

std::string KeyStore::ShownName(const std::string& path) const {
    // With folder "/keys/", the path "/keys/AB.X" is shown as "AB.X". The size test keeps the
    // folder's own path from being shown as an empty name.
    if (!folder_.empty() && path.size() > folder_.size() &&
        path.compare(0, folder_.size(), folder_) == 0) {
        return path.substr(folder_.size());
    }
    return path;
}

keyformat::FileError KeyStore::Shown(const keyformat::FileError& error) const {
    return keyformat::FileError(ShownName(error.fileName()), error.description());
}

KeyFileCheck KeyStore::CheckKeyFiles(const std::string& folder) const {
    KeyFileCheck check;
    const std::pair<const std::string*, unsigned> required[] = {{&titleFile_, mfTitle},
                                                                {&taxonFile_, mfTaxon},
                                                                {&stateFile_, mfState},
                                                                {&dataFile_, mfData}};
    for (const auto& [name, bit] : required) {
        if (name->empty() || !platform::FileExists(PathOf(*name))) check.missing |= bit;
    }
    if (check.missing == 0) return check;
    std::string& text = check.message;
    text = platform::Arg(
        platform::Arg(platform::Translate("Util",
                                          "Sorry, one or more of the KIVO files needed for the %1 "
                                          "key could not be found in the subdirectory %2.  Not "
                                          "found: "),
                      keyName_),
        folder);
    for (const auto& [name, bit] : required) {
        if ((check.missing & bit) == 0) continue;
        if (text.back() != ' ') text += ",";
        text += " " + *name;
    }
    text += ".";
    return check;
}

void KeyStore::OpenTaxonFile(const std::string& name) {
    reader_.OpenTaxa(PathOf(name));
    longNames_ = reader_.LongNames();
    taxonCount_ = reader_.TaxonCount();
}

namespace {

// One counter serves all stores, so two openings do not share a number. It starts at 1, leaving 0
// for a store that has neither opened nor closed files.
std::uint64_t NextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

OpenResult KeyStore::OpenKeyFiles() {
    index_ = keyformat::IndexDefinition();
    planes_.Clear();
    planesBuilt_ = false;
    indexKept_ = false;
    try {
        OpenTaxonFile(taxonFile_);
        reader_.OpenStates(PathOf(stateFile_), MaxItems + 1);
        if (indexFile_.empty() || !platform::FileExists(PathOf(indexFile_))) indexFile_.clear();
        stateCount_ = reader_.StateCount();
        if (taxonCount_ > MaxItems || stateCount_ > MaxItems) {
            CloseKeyFiles();
            return OpenResult::TooLarge;
        }
        recordsPerState_ = reader_.RecordsPerState();
        reader_.OpenData(PathOf(dataFile_));
        ReadNumericFile();
    } catch (const keyformat::FileError& error) {
        CloseKeyFiles();
        throw Shown(error);
    } catch (...) {
        CloseKeyFiles();
        throw;
    }
    generation_ = NextGeneration();
    return OpenResult::Opened;
}

void KeyStore::CloseKeyFiles() {
    generation_ = NextGeneration();
    reader_.Close();
    planes_.Clear();
    planesBuilt_ = false;
    index_ = keyformat::IndexDefinition();
    indexKept_ = false;
    numeric_.Clear();
    numericProblem_.clear();
}

void KeyStore::ReadNumericFile() {
    numeric_.Clear();
    numericProblem_.clear();
    if (numericFile_.empty()) return;
    const std::string path = PathOf(numericFile_);
    if (!platform::FileExists(path)) return;
    try {
        numeric_.Load(keyformat::ReadNumericFile(path, taxonCount_), taxonCount_);
    } catch (const keyformat::FileError& error) {
        numeric_.Clear();
        numericProblem_ = NumericProblemMessage(Shown(error));
    }
}

const keyformat::IndexDefinition& KeyStore::Index() {
    if (indexKept_ || !keyOpen_ || indexFile_.empty()) return index_;
    indexKept_ = true;
    try {
        index_ = ReadKeyFile(indexFile_, [this](const std::string& path) {
            return keyformat::ReadIndexFile(path, stateCount_);
        });
    } catch (const keyformat::FileError&) {
        index_ = keyformat::IndexDefinition();
    }
    return index_;
}

// The pointer leads into index_, so it must not be kept across KeepIndex, OpenKeyFiles or
// CloseKeyFiles, which replace it.
const keyformat::IndexEntry* KeyStore::IndexEntry(int number) const {
    if (number < 0 || number >= static_cast<int>(index_.entries.size())) return nullptr;
    return &index_.entries[static_cast<std::size_t>(number)];
}

std::string KeyStore::IndexCaption(int number) const {
    const keyformat::IndexEntry* entry = IndexEntry(number);
    return entry == nullptr ? std::string() : index_.CaptionOf(*entry);
}

std::string KeyStore::ReadTaxonText(int taxon) {
    try {
        // The size of a taxon record is asked of the reader, while state records have a fixed
        // size.
        return keyformat::TrimTrailingSpaces(reader_.TaxonRecord(taxon),
                                             reader_.Taxa().recordSize());
    } catch (const keyformat::FileError& error) {
        throw Shown(error);
    }
}

std::string KeyStore::ReadStateText(int state) {
    try {
        return keyformat::TrimTrailingSpaces(reader_.StateRecord(state),
                                             keyformat::kStateRecordSize);
    } catch (const keyformat::FileError& error) {
        throw Shown(error);
    }
}

void KeyStore::CheckTaxonText(int taxon) const {
    try {
        reader_.TaxonRecord(taxon);
    } catch (const keyformat::FileError& error) {
        throw Shown(error);
    }
}

void KeyStore::CheckStateText(int state) const {
    try {
        reader_.StateRecord(state);
    } catch (const keyformat::FileError& error) {
        throw Shown(error);
    }
}

namespace {
// Filled at compile time through CellFromByte, so the table and GetCell agree on every byte.
constexpr std::array<TCellCode, 256> kCellOfByte = [] {
    std::array<TCellCode, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = keyformat::CellFromByte(static_cast<char>(b));
    return table;
}();
}  // namespace

// One record read per 40 taxa.
void KeyStore::ReadStateCells(int state, TCellCode* cells) {
    for (int t = 0; t < taxonCount_; t += keyformat::kTaxaPerRecord) {
        // Read as unsigned because the byte is used as an index: where char is signed, a byte of
        // 128 or more would become a negative one.
        const auto* record = reinterpret_cast<const unsigned char*>(DataRecordFor(state, t));
        const int end = std::min(taxonCount_, t + keyformat::kTaxaPerRecord);
        // An error in a later record leaves the cells before it already written, so a caller must
        // not use the row unless the call returns.
        for (int u = t; u < end; ++u) cells[u] = kCellOfByte[record[u - t]];
    }
}

TCellCode KeyStore::GetCell(int state, int taxon) {
    return keyformat::CellFromByte(CellByte(state, taxon));
}

}  // namespace Util
