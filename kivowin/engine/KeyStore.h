#pragma once

#include <cstdint>
#include <string>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/KeyReader.h"
#include "kivowin/engine/CellPlanes.h"
#include "kivowin/engine/NumericTable.h"

namespace Util {

constexpr int MaxItems = 10000;  // most taxa and most states a key may have (10,000 allowed)
constexpr int MaxFileNameLength = 100;

using keyformat::TCellCode;

struct KeyPath {
    std::string folder;     // up to and including the last "/"
    std::string name;       // between the last "/" and the last "."
    std::string extension;  // from the last "." on
    // A path with no "/" or no "." in its file name has no split; opening stops there.
    bool splittable = false;
};
KeyPath SplitKeyPath(const std::string& path);

// Bits of the missing required files.
enum MissingFile : unsigned { mfTitle = 1, mfTaxon = 2, mfState = 4, mfData = 8 };
struct KeyFileCheck {
    unsigned missing = 0;
    std::string message;  // empty when nothing is missing
};

enum class OpenResult { Opened, TooLarge };

// One open key: its names, its folder and its files, read by a keyformat::KeyReader.
// The key's file names are relative names; every one is resolved against the store's folder
// (the folder of the open key, or the one last chosen), never against the process's current
// directory, which the store leaves alone.
class KeyStore {
public:
    KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    // Sets KeyName (cut to 100 characters) and the five file names built from it.
    void SetKeyName(const std::string& name);
    void ClearKeyNames();

    // Makes `folder` the store's folder (a relative one is taken from the present folder);
    // false, with the folder unchanged, when it is not an existing directory.
    bool ChangeToDirectory(const std::string& folder);
    // The store's folder, absolute, with a final "/". At first the process's current
    // directory; "" when that no longer existed.
    const std::string& Folder() const { return folder_; }
    // The path of a file named relative to the folder (an absolute name is kept), resolved
    // case-insensitively.
    std::string PathOf(const std::string& name) const;

    // The name a message gives a file of the folder: its path from the folder on, as the
    // program names the key's files; any other path whole.
    std::string ShownName(const std::string& path) const;
    // Runs read(PathOf(name)); a FileError from it names the file as ShownName does.
    template <class Read>
    auto ReadKeyFile(const std::string& name, Read&& read) const -> decltype(read(name)) {
        try {
            return read(PathOf(name));
        } catch (const keyformat::FileError& error) {
            throw Shown(error);
        }
    }

    // Tests the four required files in the folder; `folder` is named in the message.
    KeyFileCheck CheckKeyFiles(const std::string& folder) const;

    // Opens the record files and counts taxa and states. A key over MaxItems is refused
    // before any table is touched, with its files closed. FileError when a file cannot be
    // opened or read; nothing stays open then either.
    OpenResult OpenKeyFiles();
    void CloseKeyFiles();
    void OpenTaxonFile(const std::string& name);

    std::string ReadTaxonText(int taxon);  // trailing spaces removed; FileError past the end
    std::string ReadStateText(int state);
    // Throw the FileError that ReadStateText and ReadTaxonText would, without copying the text.
    void CheckStateText(int state) const;
    void CheckTaxonText(int taxon) const;
    TCellCode GetCell(int state, int taxon);
    // The cell's byte as the data file holds it.
    char CellByte(int state, int taxon) {
        return DataRecordFor(state, taxon)[taxon % keyformat::kTaxaPerRecord];
    }
    // The cells of one state for every taxon, in taxon order, into cells[0 .. TaxonCount()).
    void ReadStateCells(int state, TCellCode* cells);
    // The data record holding (state, taxon), through the one-record cache; valid until the
    // key's files are closed. A FileError names the data file as ShownName does.
    const char* DataRecordFor(int state, int taxon) {
        try {
            return reader_.DataRecordFor(state, taxon);
        } catch (const keyformat::FileError& error) {
            throw Shown(error);
        }
    }
    void ResetCellCache() { reader_.ResetCellCache(); }
    // The key's record files as they were read in.
    const keyformat::KeyReader& Reader() const { return reader_; }
    // The key's "+" and "-" cells as bit sets, made from the data read in when first asked for
    // after the key's files were opened, so that an opening that lists no counts costs no more.
    const CellPlanes& Planes() {
        if (!planesBuilt_) {
            planes_.Build(reader_);
            planesBuilt_ = true;
        }
        return planes_;
    }

    bool KeyOpen() const { return keyOpen_; }
    void SetKeyOpen(bool open) { keyOpen_ = open; }
    const std::string& KeyName() const { return keyName_; }
    const std::string& TitleFileName() const { return titleFile_; }
    const std::string& TaxonFileName() const { return taxonFile_; }
    const std::string& StateFileName() const { return stateFile_; }
    const std::string& DataFileName() const { return dataFile_; }
    const std::string& IndexFileName() const { return indexFile_; }  // empty without one
    const std::string& NumericFileName() const { return numericFile_; }
    bool LongNames() const { return longNames_; }
    int TaxonCount() const { return taxonCount_; }
    int StateCount() const { return stateCount_; }
    int RecordsPerState() const { return recordsPerState_; }
    // Data records read from the data file since the key was opened (the cache's misses).
    long long DataRecordReads() const { return reader_.DataRecordReads(); }
    // Tells one opening of key files from every other (of any store): what is worked out from
    // the cells may be kept while it stays the same.
    std::uint64_t FilesGeneration() const { return generation_; }

    // The key's numeric characters, read with the other files when the key's numeric file is
    // there (none without one). A numeric file that cannot be read leaves the key without
    // numeric characters and NumericProblem says why, naming the file and line.
    const NumericTable& Numeric() const { return numeric_; }
    int NumericCount() const { return numeric_.Count(); }
    const std::string& NumericProblem() const { return numericProblem_; }

    // The index as the Index window last read it, kept with the key so that a Subset window
    // can reload its entry after the Index window has closed; forgotten when the key's files
    // are closed or another key's are opened.
    void KeepIndex(keyformat::IndexDefinition index) {
        index_ = std::move(index);
        indexKept_ = true;
    }
    // The index kept, else the key's index file read now and kept (none for a key without one;
    // an index file that cannot be read gives none too, as its window says when it opens).
    const keyformat::IndexDefinition& Index();
    // The entry of that number, or nullptr.
    const keyformat::IndexEntry* IndexEntry(int number) const;
    // The caption of the window that lists entry `number`'s states; "" for no such entry.
    std::string IndexCaption(int number) const;

private:
    keyformat::FileError Shown(const keyformat::FileError& error) const;
    void ReadNumericFile();

    bool keyOpen_ = false;
    std::string folder_;
    std::string keyName_, titleFile_, taxonFile_, stateFile_, dataFile_, indexFile_, numericFile_;
    bool longNames_ = false;
    int taxonCount_ = 0;
    int stateCount_ = 0;
    int recordsPerState_ = 1;
    keyformat::KeyReader reader_;
    CellPlanes planes_;
    bool planesBuilt_ = false;
    std::uint64_t generation_ = 0;
    keyformat::IndexDefinition index_;
    bool indexKept_ = false;
    NumericTable numeric_;
    std::string numericProblem_;
};

// The messages of the key store, word for word.
std::string DirectoryMissingMessage(const std::string& folder);
extern const char* const kTooLargeMessage;
// The message for a refused key: kTooLargeMessage, then the key's sizes that are over the
// limit and the limit itself. After OpenKeyFiles refuses a key, TaxonCount and StateCount
// are that key's.
std::string TooLargeMessage(int taxonCount, int stateCount);
// The message for a numeric file that could not be read: kNumericProblemMessage, then the file
// and what is wrong with it ("TREES.NUM, line 5: ...").
extern const char* const kNumericProblemMessage;
std::string NumericProblemMessage(const keyformat::FileError& error);

}  // namespace Util
