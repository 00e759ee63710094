#pragma once

#include <optional>
#include <string>

// Companion files of the open key (notes, pictures, picture series) named by references in
// taxon records and the index file. They are looked up inside the key's folder only, whatever
// their letter case; an absolute reference, one that climbs out with "..", or a link that leads
// out of the folder names nothing.
namespace keyref {

// True when the reference stays inside the folder it is read in.
bool StaysInFolder(const std::string& reference);

// What a reference names: an existing entry inside the folder, nothing, or an entry that lies
// outside it (an absolute reference, one that climbs out with "..", or one through a symbolic
// link that leads out of the folder).
enum class Lookup { Found, Missing, Outside };
struct Located {
    Lookup status = Lookup::Missing;
    std::string path;  // when found: the folder's path joined with the steps as found on disk
};

// Looks the reference up inside `folder`, each step of it matched case-insensitively. An entry
// counts as inside when its resolved path (every link followed) lies under the folder's own.
Located Locate(const std::string& folder, const std::string& reference);

// The path of the entry the reference names inside `folder`; nothing when Locate does not find
// it there.
std::optional<std::string> Resolve(const std::string& folder, const std::string& reference);

// The most pictures of a numbered series (REFERENCE01.JPG, REFERENCE02.JPG, ...) the picture
// window steps through.
constexpr int kMostSeriesPictures = 999;

// The picture file of an image reference: the reference with a to z raised, then ".JPG".
std::string ImageFileName(const std::string& reference);
// A numbered picture of a series: the reference raised, the number with at least two digits,
// then the extension (".JPG" or ".GIF").
std::string NumberedFileName(const std::string& reference, int number, const std::string& extension,
                             bool raise);

}  // namespace keyref
