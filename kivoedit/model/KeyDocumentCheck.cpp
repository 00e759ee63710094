#include "kivoedit/model/KeyDocumentCheck.h"

#include <sstream>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "platform/Files.h"

namespace kivoedit {

namespace {

// The document's index as the file a save would write, read as KivoWin reads it; an index file
// the editor keeps as it is, as it stands on disk. False when the key has no index.
bool IndexAsItStands(const KeyDocument& document, keyformat::IndexDefinition& index) {
    const KeyIndexFile& file = document.IndexFile();
    try {
        if (file.HasIndex()) {
            std::vector<std::string> lines;
            std::istringstream bytes(file.index().Bytes());
            for (std::string line; std::getline(bytes, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                lines.push_back(line);
            }
            index = keyformat::ParseIndex(lines, document.StateCount());
            return true;
        }
        if (file.status() == KeyIndexFile::Status::Unreadable && !file.path().empty()) {
            index = keyformat::ReadIndexFile(file.path(), document.StateCount());
            return true;
        }
    } catch (const keyformat::FileError&) {
    }
    return false;
}

}  // namespace

std::vector<KeyProblem> CheckKeyDocument(const KeyDocument& document, const std::string& folder,
                                         const std::string& baseName) {
    KeyCheckSubject key;
    key.taxonTexts = document.Texts(KeySide::Taxa);
    key.stateTexts = document.Texts(KeySide::States);
    key.longNames = true;  // the editor writes every key with long names
    key.readableStates = document.StateCount();
    key.cellByte = [&document](int taxon, int state) { return document.CellCode(state, taxon); };
    if (document.NumericCount() > 0) key.numeric = &document.Numeric();
    key.folder = folder.empty() ? platform::CurrentDirectory() + "/" : folder;

    keyformat::IndexDefinition index;
    if (IndexAsItStands(document, index)) {
        key.index = &index;
        key.indexFileName = baseName + ".ind";
    }
    std::vector<KeyProblem> problems;
    CheckKey(key, problems);
    return problems;
}

}  // namespace kivoedit
