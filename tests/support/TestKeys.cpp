#include "tests/support/TestKeys.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "keyformat/KeyFiles.h"
#include "keyformat/KeyWriter.h"
#include "keyformat/NumericFile.h"

namespace testkeys {

namespace {
constexpr uid_t kNobody = 65534;
}  // namespace

WithoutRootRights::WithoutRootRights(const TempDir& dir) {
    if (::geteuid() != 0) return;
    std::filesystem::permissions(
        dir.path(),
        std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
            std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    if (::setresuid(kNobody, kNobody, 0) != 0) throw std::runtime_error("setresuid failed");
    dropped_ = true;
}

WithoutRootRights::~WithoutRootRights() {
    if (dropped_ && ::setresuid(0, 0, 0) != 0) std::abort();  // the rest would run unprivileged
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string WriteTinyKey(const TempDir& dir, const std::string& name, const TinyKey& key) {
    keyformat::KeyContent content;
    content.titleLines = key.title;
    content.taxa = key.taxa;
    content.states = key.states;
    content.cell = keyformat::CellsFromRows(key.rows);
    keyformat::WriteKeySet(dir.path(), name, content, key.longNames);
    if (!key.numeric.empty()) {
        WriteFile(dir.file(name + ".num"),
                  NumericFileBytes(key.numeric, static_cast<int>(key.taxa.size())));
    }
    return dir.file(name + ".des");
}

std::string NumericFileBytes(const std::vector<TinyNumeric>& numeric, int taxonCount) {
    keyformat::NumericData data;
    for (const TinyNumeric& character : numeric) {
        data.characters.push_back({character.name, character.unit, character.kind});
        std::vector<keyformat::NumericValue> column;
        for (const std::string& text : character.values) {
            keyformat::NumericParse parse = keyformat::ParseNumericValue(text, character.kind);
            if (!parse) throw std::runtime_error("a bad value in a test key: " + text);
            column.push_back(*parse.value);
        }
        data.values.push_back(std::move(column));
    }
    return keyformat::BuildNumericFile(data, taxonCount);
}

std::string WriteLargeKey(const TempDir& dir, const std::string& name, int taxa, int states,
                          char fill) {
    TinyKey names = UniformKey(taxa, 0);
    for (int s = 0; s < states; ++s) names.states.push_back("State " + std::to_string(s + 1));
    WriteFile(dir.file(name + ".des"), keyformat::BuildTitleFile(names.title));
    WriteFile(dir.file(name + ".tax"), keyformat::BuildTaxonFile(names.taxa));
    WriteFile(dir.file(name + ".chr"), keyformat::BuildStateFile(names.states));
    const std::string data = dir.file(name + ".dat");
    const long long stateBytes =
        static_cast<long long>(keyformat::RecordsPerState(taxa)) * keyformat::kDataRecordSize;
    if (fill == '\0') {
        WriteFile(data, "");
        if (::truncate(data.c_str(), stateBytes * states) != 0)
            throw std::runtime_error("cannot size " + data);
    } else {
        std::ofstream out(data, std::ios::binary | std::ios::trunc);
        const std::string row(static_cast<std::size_t>(stateBytes), fill);
        for (int s = 0; s < states; ++s) out.write(row.data(), stateBytes);
        if (!out) throw std::runtime_error("cannot write " + data);
    }
    return dir.file(name + ".des");
}

void PatchCell(const std::string& dataPath, int taxa, int state, int taxon, char code) {
    const keyformat::CellPosition at =
        keyformat::CellPositionOf(state, taxon, keyformat::RecordsPerState(taxa));
    std::fstream file(dataPath, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(at.record * keyformat::kDataRecordSize + at.offset);
    file.put(code);
    if (!file) throw std::runtime_error("cannot patch " + dataPath);
}

TinyKey UniformKey(int taxa, int states, char fill) {
    TinyKey key;
    for (int t = 0; t < taxa; ++t) key.taxa.push_back("Taxon " + std::to_string(t + 1));
    for (int s = 0; s < states; ++s) {
        key.states.push_back("State " + std::to_string(s + 1));
        key.rows.push_back(std::string(static_cast<std::size_t>(taxa), fill));
    }
    return key;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

long long FileSize(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<long long>(size);
}

CurrentDirectoryGuard::CurrentDirectoryGuard() : saved_(std::filesystem::current_path().string()) {}

CurrentDirectoryGuard::~CurrentDirectoryGuard() {
    std::error_code ignored;
    std::filesystem::current_path(saved_, ignored);
}

}  // namespace testkeys
