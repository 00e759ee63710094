#pragma once

#include <string>

#include "keyformat/KeyWriter.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeySaveFiles.h"
#include "kivoedit/model/SliksExport.h"

namespace kivoedit {

class TEngKivoKey;

// Reads the key open in `key` into `document` as saved and unmodified: the title lines, the
// texts, every cell as its byte, and the index file (see KeyIndexFile::Load; its OpenMessage
// says what the author should be told). keyformat::FileError when a file is shorter than its counts
// need; the document is then left as it was.
void LoadKeyDocument(TEngKivoKey& key, KeyDocument& document);

// Reads the numeric file of the key open in `key` (none: no numeric characters) into the
// document loaded from it. A file that cannot be read leaves the document without numeric
// characters, kept so that a save of the key leaves that file alone; the result then says
// what to tell the author (naming the file, and the line where it is damaged), else it is "".
std::string LoadNumericCharacters(TEngKivoKey& key, KeyDocument& document);

// What a save writes: the document in list order, each cell's code the first character of its
// text or a space for an empty cell, and its numeric characters (the content refers to the
// document). `newName`: the save writes a key other than the one the index file was read from
// (an index file kept as it is is then copied). `keepNumericFile`: a numeric file of the key's
// name stays when the document has no numeric characters.
keyformat::KeyContent SaveDataOf(const KeyDocument& document, bool newName = false,
                                 bool keepNumericFile = false);
// What a save of the document as the files `names` writes: a new name unless `names.index` is
// the index file the document's index was read from, and a numeric file the document could not
// read kept when `names.numeric` is that file.
keyformat::KeyContent SaveDataAs(const KeyDocument& document, const KeySaveNames& names);

// The document as the SLIKS export reads a key.
SliksSource SliksSourceOf(const KeyDocument& document, const std::string& keyName);

}  // namespace kivoedit
