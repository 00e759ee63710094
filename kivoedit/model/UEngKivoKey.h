#pragma once

#include <bitset>
#include <fstream>
#include <string>
#include <vector>

#include "keyformat/KeyReader.h"

namespace kivoedit {

// The five files of a key, as members of a TKeyFiles set.
enum TKeyFile { kfDes = 0, kfTax = 1, kfChr = 2, kfDat = 3, kfInd = 4 };
using TKeyFiles = std::bitset<5>;

// KivoEdit's reader of a key file set. Given the path of a key's title file it checks that the
// files exist, opens them, counts taxa and states, and hands out taxon texts, state texts and
// data cells by index, as the editor's key session reads them into its document. It never
// writes a key file. Messages go through platform::Dialogs.
class TEngKivoKey {
public:
    static constexpr int MaxItems = 10000;  // most taxa and most states (10,000 itself allowed)

    TEngKivoKey() = default;
    ~TEngKivoKey();
    TEngKivoKey(const TEngKivoKey&) = delete;
    TEngKivoKey& operator=(const TEngKivoKey&) = delete;

    // The key's folder without a final "/" (the root keeps it); "" for the current directory.
    const std::string& Directory() const { return FDirectory; }
    // The title file's name without folder and extension.
    const std::string& KeyName() const { return FKeyName; }
    // Writing either closes an open key first.
    void SetDirectory(const std::string& directory);
    void SetKeyName(const std::string& keyName);

    // Takes Directory and KeyName from the path of the title file, then CheckFiles; a refusal
    // is shown in an error box.
    bool OpenKey(const std::string& path);
    // The same without the box: the refusal is left in Refusal() for the caller to say.
    bool TryOpenKey(const std::string& path);
    // Tests that the files exist; with the four main files present, OpenFiles. Missing files
    // refuse the key (Refusal()).
    bool CheckFiles();
    // Opens the files and counts; true when the key is open. A key over MaxItems is refused
    // (Refusal()).
    bool OpenFiles();
    void CloseKey();

    // Directory + "/" + KeyName + ".des" (".tax", ".chr", ".dat", ".ind", ".num"); "" while
    // KeyName is.
    std::string GetDesFileName() const { return FileName(".des"); }
    std::string GetTaxFileName() const { return FileName(".tax"); }
    std::string GetChrFileName() const { return FileName(".chr"); }
    std::string GetDatFileName() const { return FileName(".dat"); }
    std::string GetIndFileName() const { return FileName(".ind"); }
    std::string GetNumFileName() const { return FileName(".num"); }

    // The record's text cut at its first NUL, bytes up to 0x20 removed at both ends; "" when
    // no key is open or the index is out of range. The taxon text comes whole, separators
    // included.
    std::string GetTaxonName(int taxon);
    std::string GetStateText(int state);
    // The data file's byte for the cell, as stored; a space when an index is out of range.
    // keyformat::FileError (with the data file's name) when the file is shorter than the
    // counts need.
    char GetCellCode(int state, int taxon);

    // The title file's lines from its start, read line by line; keyformat::FileError when it
    // cannot be read or is over keyformat::kMaxTitleFileBytes.
    std::vector<std::string> ReadTitleLines();
    // The same lines as one text, each followed by "\n".
    std::string ReadTitleText();

    int TaxonCount() const { return FTaxonCount; }
    int StateCount() const { return FStateCount; }
    bool KeyOpen() const { return FKeyOpen; }
    bool ShortNames() const { return FShortNames; }
    // True when the last open was refused with a message of its own (files missing, too
    // large), so that the caller says nothing more.
    bool RefusalShown() const { return FRefusalShown; }
    // The message of that refusal; "" when the last open was not refused so.
    const std::string& Refusal() const { return FRefusal; }
    int TaxaPerRecord() const { return FTaxaPerRecord; }
    int RecordsPerState() const { return FRecordsPerState; }
    TKeyFiles MissingFiles() const { return FMissingFiles; }
    TKeyFiles OpenedFiles() const { return FOpenedFiles; }
    // Data records read from the data file since the key was opened (the cache's misses).
    long long DataRecordReads() const { return Reader.DataRecordReads(); }

private:
    std::string FileName(const char* extension) const;
    template <class Take>
    void ReadTitle(Take&& take);
    void CloseFiles();

    std::string FDirectory;
    std::string FKeyName;
    keyformat::KeyReader Reader;
    std::ifstream DesFile;
    std::ifstream IndFile;
    std::string FDesPath;  // the title file as found on disk
    int FTaxonCount = 0;
    int FStateCount = 0;
    int FTaxaPerRecord = 0;
    int FRecordsPerState = 0;
    bool FShortNames = false;
    bool FRefusalShown = false;
    std::string FRefusal;
    bool FKeyOpen = false;
    TKeyFiles FMissingFiles;
    TKeyFiles FOpenedFiles;
};

// The missing-files message for `keyName`, naming `missing` (full names, in the order title,
// taxon, state, data).
std::string MissingFilesMessage(const std::string& keyName,
                                const std::vector<std::string>& missing);

extern const char* const kKeyTooLargeMessage;

}  // namespace kivoedit
