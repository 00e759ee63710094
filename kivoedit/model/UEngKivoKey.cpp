#include "kivoedit/model/UEngKivoKey.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "keyformat/FileError.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Translate.h"

namespace kivoedit {

const char* const kKeyTooLargeMessage = KIVO_TRANSLATE_NOOP(
    "Util",
    "The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be "
    "opened.");

std::string MissingFilesMessage(const std::string& keyName,
                                const std::vector<std::string>& missing) {
    std::string message =
        platform::Arg(platform::Translate("TEngKivoKey",
                                          "Sorry, one or more of the KIVO files needed for the %1 "
                                          "key could not be found."),
                      keyName) +
        "\n\n" + platform::Translate("TEngKivoKey", "Not found: ");
    for (const std::string& name : missing) {
        if (message.back() != ' ') message += ",";
        message += " " + name;
    }
    return message + ".";
}

namespace {

// Opens a text file for reading; false when it is not a regular file or cannot be opened.
bool OpenText(const std::string& path, std::ifstream& file) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    file.open(path, std::ios::binary);
    return file.is_open();
}

}  // namespace

TEngKivoKey::~TEngKivoKey() {
    if (FKeyOpen) CloseKey();
}

void TEngKivoKey::SetDirectory(const std::string& directory) {
    if (FKeyOpen) CloseKey();
    FDirectory = directory;
}

void TEngKivoKey::SetKeyName(const std::string& keyName) {
    if (FKeyOpen) CloseKey();
    FKeyName = keyName;
}

std::string TEngKivoKey::FileName(const char* extension) const {
    if (FKeyName.empty()) return {};
    // A bare name has no folder: its files are in the current directory.
    if (FDirectory.empty()) return FKeyName + extension;
    return FDirectory + "/" + FKeyName + extension;
}

bool TEngKivoKey::OpenKey(const std::string& path) {
    const bool opened = TryOpenKey(path);
    if (!FRefusal.empty()) platform::ShowMessage(platform::MessageKind::Error, FRefusal);
    return opened;
}

bool TEngKivoKey::TryOpenKey(const std::string& path) {
    FRefusal.clear();
    if (path.empty()) return false;
    const std::size_t slash = path.rfind('/');
    std::string directory;
    std::string name = path;
    if (slash != std::string::npos) {
        directory = path.substr(0, slash + 1);
        // The final "/" goes, unless it is the root or follows another "/".
        if (directory.size() > 1 && directory[directory.size() - 2] != '/') directory.pop_back();
        name = path.substr(slash + 1);
    }
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    SetDirectory(directory);
    SetKeyName(name);
    return CheckFiles();
}

bool TEngKivoKey::CheckFiles() {
    FMissingFiles.reset();
    FRefusalShown = false;
    FRefusal.clear();
    if (FKeyName.empty()) return false;
    const std::string names[] = {GetDesFileName(), GetTaxFileName(), GetChrFileName(),
                                 GetDatFileName(), GetIndFileName()};
    for (int file = kfDes; file <= kfInd; ++file) {
        if (!platform::FileExists(names[file])) FMissingFiles.set(static_cast<std::size_t>(file));
    }
    std::vector<std::string> missing;
    for (int file = kfDes; file <= kfDat; ++file) {
        if (FMissingFiles.test(static_cast<std::size_t>(file))) missing.push_back(names[file]);
    }
    if (missing.empty()) return OpenFiles();
    FRefusal = MissingFilesMessage(FKeyName, missing);
    FRefusalShown = true;
    return false;
}

bool TEngKivoKey::OpenFiles() {
    CloseFiles();
    FKeyOpen = false;
    // Each file on its own: one that cannot be opened is left out and the next is tried.
    try {
        Reader.OpenTaxa(platform::ResolveCase(GetTaxFileName()));
        FShortNames = !Reader.LongNames();
        FOpenedFiles.set(kfTax);
    } catch (const keyformat::FileError&) {
    }
    try {
        Reader.OpenStates(platform::ResolveCase(GetChrFileName()), MaxItems + 1);
        FOpenedFiles.set(kfChr);
    } catch (const keyformat::FileError&) {
    }
    try {
        // Only the records the counts use are read in.
        Reader.OpenData(platform::ResolveCase(GetDatFileName()));
        FOpenedFiles.set(kfDat);
    } catch (const keyformat::FileError&) {
    }
    FDesPath = platform::ResolveCase(GetDesFileName());
    if (OpenText(FDesPath, DesFile)) FOpenedFiles.set(kfDes);
    if (!FMissingFiles.test(kfInd) && OpenText(platform::ResolveCase(GetIndFileName()), IndFile)) {
        FOpenedFiles.set(kfInd);
    }

    if (!FOpenedFiles.test(kfTax) || !FOpenedFiles.test(kfChr)) {
        CloseFiles();
        return false;
    }
    FTaxonCount = Reader.TaxonCount();
    FStateCount = Reader.StateCount();
    FTaxaPerRecord = keyformat::kTaxaPerRecord;
    FRecordsPerState = Reader.RecordsPerState();

    if (FTaxonCount > MaxItems || FStateCount > MaxItems) {
        CloseKey();
        FRefusal = platform::Translate("Util", kKeyTooLargeMessage);
        FRefusalShown = true;
        return false;
    }
    FKeyOpen = FOpenedFiles.test(kfDes) && FOpenedFiles.test(kfTax) && FOpenedFiles.test(kfChr) &&
               FOpenedFiles.test(kfDat);
    if (!FKeyOpen) CloseFiles();
    return FKeyOpen;
}

void TEngKivoKey::CloseFiles() {
    Reader.Close();
    if (DesFile.is_open()) DesFile.close();
    if (IndFile.is_open()) IndFile.close();
    DesFile.clear();
    IndFile.clear();
    FOpenedFiles.reset();
}

void TEngKivoKey::CloseKey() {
    CloseFiles();
    FMissingFiles.reset();
    FKeyOpen = false;
}

std::string TEngKivoKey::GetTaxonName(int taxon) {
    if (!FKeyOpen || taxon < 0 || taxon >= FTaxonCount) return {};
    return keyformat::TrimEditorText(Reader.TaxonRecord(taxon), Reader.Taxa().recordSize());
}

std::string TEngKivoKey::GetStateText(int state) {
    if (!FKeyOpen || state < 0 || state >= FStateCount) return {};
    return keyformat::TrimEditorText(Reader.StateRecord(state), keyformat::kStateRecordSize);
}

char TEngKivoKey::GetCellCode(int state, int taxon) {
    if (!FKeyOpen || state < 0 || state >= FStateCount || taxon < 0 || taxon >= FTaxonCount) {
        return ' ';
    }
    return Reader.CellByte(state, taxon);  // FileError past the end: the cache stays as it was
}

template <class Take>
void TEngKivoKey::ReadTitle(Take&& take) {
    if (!DesFile.is_open()) return;
    DesFile.clear();
    DesFile.seekg(0, std::ios::end);
    const long long size = static_cast<long long>(DesFile.tellg());
    if (size > keyformat::kMaxTitleFileBytes)
        throw keyformat::FileError::FromErrno(FDesPath, EFBIG);
    DesFile.seekg(0);
    // Line by line; a file that grew since it was measured is still held to the cap.
    keyformat::TextLineReader lines(DesFile, FDesPath, keyformat::kMaxTitleFileBytes);
    std::string line;
    while (lines.Next(line)) take(line);
    DesFile.clear();
}

std::vector<std::string> TEngKivoKey::ReadTitleLines() {
    std::vector<std::string> lines;
    ReadTitle([&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}

std::string TEngKivoKey::ReadTitleText() {
    std::string text;
    ReadTitle([&text](const std::string& line) {
        text += line;
        text += '\n';
    });
    return text;
}

}  // namespace kivoedit
