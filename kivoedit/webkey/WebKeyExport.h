#pragma once

#include <string>
#include <utility>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/NumericValue.h"

namespace kivoedit {

class KeyDocument;
struct OpenOutcome;

// A key as the web key reads it: its texts in Windows-1252, as the key files hold them.
struct WebKeySource {
    std::string keyName;
    std::vector<std::string> titleLines;  // as read
    std::vector<std::string> states;      // state texts
    std::vector<std::string> taxa;        // whole taxon texts, separator parts included
    std::vector<std::string> cells;       // per state, one code byte per taxon
    bool hasIndex = false;
    keyformat::IndexDefinition index;
    std::string folder;  // where the key's pictures and notes are looked up; "" for none
    keyformat::NumericData numeric;  // the key's numeric characters (names and units Windows-1252)
    // Why the key's numeric file was left out ("" when it was read or there is none): the
    // web key is then the yes/no key, and the export names the file and line.
    std::string numericProblem;
};

// A companion file of the key that the web key carries: the existing file and its name in the
// folder "files" of the web key.
struct WebKeyFile {
    std::string source;
    std::string name;
};

// What the data script names besides the key's own texts.
struct WebKeyCompanions {
    std::vector<std::vector<std::string>> taxonPictures;  // per taxon, names under "files/"
    std::vector<int> taxonNotes;                          // per taxon, index into notes or -1
    std::vector<std::string> buttonPictures;              // per index button, "" for none
    struct Notes {
        std::string name;  // under "files/"
        std::string text;  // Windows-1252, "" when the file is too large to carry inline
    };
    std::vector<Notes> notes;
    std::vector<WebKeyFile> files;  // every file to copy, once each
    // The notes files and pictures named by the key that are not carried, one line each with
    // the reason ("Quercus robur: notes file \"QURO.TXT\" is missing; left out").
    std::vector<std::string> leftOut;
};

// Notes files up to this size are carried in the data script as well as copied.
constexpr long long kWebKeyInlineNotesBytes = 256 * 1024;

// The key's pictures (the image reference raised with ".JPG", then the numbered series of
// JPEG and GIF pictures) and notes, each found case-insensitively in the key's folder. A file
// is taken only when its resolved path lies inside the resolved key folder, so neither "..",
// an absolute reference nor a link leads out of it.
WebKeyCompanions FindWebKeyCompanions(const WebKeySource& key);

// A title line as the title page shows it: leading and trailing spaces removed, then one
// leading byte 0x03, and the first "(c)" shown as the copyright sign.
std::string TitlePageLine(const std::string& line);

// A short fingerprint of the key's texts and cells (16 hexadecimal digits); a page address
// made for another key carries another one.
std::string WebKeyFingerprint(const WebKeySource& key);

// The data script: the key's texts as UTF-8 in JavaScript strings, escaped as the SLIKS
// export escapes them. A key with numeric characters gets one more part, "numeric": per
// character its name, unit, kind ("integer" or "real"), each taxon's value as written ("" for
// unknown, "-" for inapplicable) and the lows and highs of the full ranges (null where the
// value is not known); a key without any has no such part.
std::string BuildWebKeyData(const WebKeySource& key, const WebKeyCompanions& companions);

// A folder that holds files a web export did not write: the export refuses it unless told to
// replace the web key there. The names are relative to the folder ("notes.txt",
// "files/ABAL.JPG"), sorted.
class WebKeyFolderInUse : public keyformat::FileError {
public:
    WebKeyFolderInUse(const std::string& folder, std::vector<std::string> strangers);
    const std::vector<std::string>& strangers() const { return strangers_; }

private:
    std::vector<std::string> strangers_;
};

// The web key of `key` in `folder`: index.html, the player's scripts, style sheet and icons, the
// data script, the manifest and the offline worker's list, the companion files under "files/"
// and a list of what it wrote (kWebKeyListName).
// The folder is made when missing. The export owns its files and "files/": they are replaced
// whole, together, so nothing of an earlier export (a notes file since removed) is left.
// A folder holding anything else raises WebKeyFolderInUse, unless `replace`: then "files/" is
// emptied of everything, and the folder's other files are left alone and noted in the list, so
// that later exports leave them alone too. Returns the notes files and pictures left out
// (WebKeyCompanions::leftOut). keyformat::FileError on failure.
std::vector<std::string> WriteWebKey(const std::string& folder, const WebKeySource& key,
                                     bool replace = false);

// The web app manifest of the key's page (kWebKeyManifestName): its title as the name, the
// key's name as the short name, the player's icons. A browser installs the key with it.
std::string BuildWebKeyManifest(const WebKeySource& key);

// The offline worker's list (kWebKeyOfflineListName): every file it keeps, by its name in the
// folder, and a version made from their names and bytes, so that an export that changes any of
// them is a new version and one that changes none is not.
std::string BuildWebKeyOfflineList(
    const std::vector<std::pair<std::string, const std::string*>>& files);

// The web key source of the document of a key session as `opened` left it: the key's texts and
// cells as the session holds them, its index file (when it has one) as it is on disk.
WebKeySource WebKeySourceOf(const KeyDocument& document, const OpenOutcome& opened);

// The names of the player's files as the folder holds them.
extern const char* const kWebKeyPageName;
extern const char* const kWebKeyDataName;
extern const char* const kWebKeyListName;
extern const char* const kWebKeyManifestName;
extern const char* const kWebKeyOfflineListName;

}  // namespace kivoedit
