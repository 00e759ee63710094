#pragma once

#include <optional>
#include <string>

// Companion files of the open key (notes, pictures, picture series) named by references in
// taxon records and the index file. They are looked up inside the key's folder only, whatever
// their letter case; an absolute reference or one that climbs out with ".." names nothing.
namespace keyref {

// True when the reference stays inside the folder it is read in.
bool StaysInFolder(const std::string& reference);

// The existing file the reference names inside `folder`, each step of it matched
// case-insensitively; nothing when it is refused or does not exist.
std::optional<std::string> Resolve(const std::string& folder, const std::string& reference);

// The picture file of an image reference: the reference with a to z raised, then ".JPG".
std::string ImageFileName(const std::string& reference);
// A numbered picture of a series: the reference raised, the number with at least two digits,
// then the extension (".JPG" or ".GIF").
std::string NumberedFileName(const std::string& reference, int number, const std::string& extension,
                             bool raise);

}  // namespace keyref
