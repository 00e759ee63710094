#include "keyformat/KeyWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "keyformat/FileError.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/Text.h"

namespace keyformat {

std::string BuildTitleFile(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

namespace {
std::string TextRecords(const std::vector<std::string>& texts, int size) {
    std::string bytes;
    bytes.reserve(texts.size() * static_cast<std::size_t>(size) + static_cast<std::size_t>(size));
    for (const std::string& text : texts) bytes += PadRecord(text, size);
    return bytes;
}
}  // namespace

std::string BuildTaxonFile(const std::vector<std::string>& taxa) {
    return TextRecords(taxa, kLongTaxonRecordSize) +
           std::string(static_cast<std::size_t>(kLongTaxonRecordSize), kLongNameMarker);
}

std::string BuildShortTaxonFile(const std::vector<std::string>& taxa) {
    return TextRecords(taxa, kShortTaxonRecordSize);
}

std::string BuildStateFile(const std::vector<std::string>& states) {
    return TextRecords(states, kStateRecordSize);
}

std::string BuildDataFile(int taxonCount, int stateCount,
                          const std::function<char(int state, int taxon)>& cell) {
    if (taxonCount < 1 || stateCount < 1) return {};
    const int perState = RecordsPerState(taxonCount);
    std::string bytes(static_cast<std::size_t>(stateCount) * perState * kDataRecordSize, ' ');
    std::size_t at = 0;
    for (int s = 0; s < stateCount; ++s) {
        for (int t = 0; t < perState * kTaxaPerRecord; ++t, ++at) {
            if (t < taxonCount) bytes[at] = cell(s, t);
        }
    }
    return bytes;
}

std::function<char(int, int)> CellsFromRows(const std::vector<std::string>& rows) {
    return [&rows](int s, int t) {
        if (s < 0 || static_cast<std::size_t>(s) >= rows.size()) return ' ';
        const std::string& row = rows[static_cast<std::size_t>(s)];
        return t >= 0 && static_cast<std::size_t>(t) < row.size() ? row[static_cast<std::size_t>(t)]
                                                                  : ' ';
    };
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError::FromErrno(path, errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) {
            int error = errno;
            ::close(fd);
            throw FileError::FromErrno(path, error);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd) != 0 && errno != EINVAL) {
        int error = errno;
        ::close(fd);
        throw FileError::FromErrno(path, error);
    }
    if (::close(fd) != 0) throw FileError::FromErrno(path, errno);
}

void WriteKeySet(const std::string& folder, const std::string& keyName, const KeyContent& key,
                 bool longNames) {
    std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    auto name = [&](KeyFileKind kind) {
        return base + KeyFileName(keyName, kind, ExtensionCase::Lower);
    };
    const int taxa = static_cast<int>(key.taxa.size());
    const int states = static_cast<int>(key.states.size());
    WriteWholeFile(name(KeyFileKind::Title), BuildTitleFile(key.titleLines));
    WriteWholeFile(name(KeyFileKind::Taxon),
                   longNames ? BuildTaxonFile(key.taxa) : BuildShortTaxonFile(key.taxa));
    WriteWholeFile(name(KeyFileKind::State), BuildStateFile(key.states));
    WriteWholeFile(name(KeyFileKind::Data),
                   key.cell ? BuildDataFile(taxa, states, key.cell) : std::string());
}

}  // namespace keyformat
