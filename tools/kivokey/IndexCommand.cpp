#include <ostream>

#include "keyformat/IndexFile.h"
#include "kivowin/engine/Util.h"
#include "platform/Translate.h"
#include "tools/kivokey/Commands.h"
#include "tools/kivokey/Json.h"
#include "tools/kivokey/WinKey.h"

namespace kivokey {

namespace {

std::vector<int> Ranges(const keyformat::IndexEntry& entry) {
    std::vector<int> bounds;
    for (const keyformat::IndexRange& range : entry.ranges) {
        bounds.push_back(range.first + 1);
        bounds.push_back(range.last + 1);
    }
    return bounds;
}

// [[first, last], ...], from 1.
std::string JsonRanges(const keyformat::IndexEntry& entry) {
    std::string out = "[";
    for (std::size_t r = 0; r < entry.ranges.size(); ++r) {
        out +=
            (r ? ", " : "") + JsonIntArray({entry.ranges[r].first + 1, entry.ranges[r].last + 1});
    }
    return out + "]";
}

std::string JsonOf(const keyformat::IndexDefinition& index) {
    std::string groups = "[";
    for (std::size_t g = 0; g < index.groups.size(); ++g) {
        std::string buttons = "[";
        for (std::size_t b = 0; b < index.groups[g].entries.size(); ++b) {
            const keyformat::IndexEntry& entry =
                index.entries[static_cast<std::size_t>(index.groups[g].entries[b])];
            JsonObject button;
            button.Text("text", entry.buttonText);
            if (entry.hasImage)
                button.Text("picture", entry.image);
            else
                button.Raw("picture", "null");
            buttons += (b ? ", " : "") + button.Raw("ranges", JsonRanges(entry)).str();
        }
        groups += (g ? ", " : "") + JsonObject()
                                        .Text("caption", index.groups[g].caption)
                                        .Raw("buttons", buttons + "]")
                                        .str();
    }
    return JsonObject()
        .Text("key", Util::KeyName())
        .Int("states", Util::StateCount())
        .Int("column_width", index.columnUnits)
        .Int("gap", index.gapUnits)
        .Raw("groups", groups + "]")
        .Raw("problems", JsonStringArray(index.problems))
        .str();
}

void PrintText(const keyformat::IndexDefinition& index, std::ostream& out) {
    out << "column width " << index.columnUnits << ", gap " << index.gapUnits
        << " (units of 6 pixels)\n";
    for (const keyformat::IndexGroup& group : index.groups) {
        out << group.caption << "\n";
        for (int number : group.entries) {
            const keyformat::IndexEntry& entry = index.entries[static_cast<std::size_t>(number)];
            out << "  " << entry.buttonText;
            if (entry.hasImage) out << " [" << entry.image << "]";
            out << ":";
            const std::vector<int> bounds = Ranges(entry);
            for (std::size_t i = 0; i < bounds.size(); i += 2) {
                out << (i ? ", " : " ") << bounds[i];
                if (bounds[i + 1] != bounds[i]) out << "-" << bounds[i + 1];
            }
            if (bounds.empty()) out << " no states";
            out << "\n";
        }
    }
    for (const std::string& problem : index.problems) out << "problem: " << problem << "\n";
}

}  // namespace

int RunIndex(const std::vector<std::string>& args, Streams io) {
    const std::optional<KeyArguments> read = ReadKeyArguments("index", args, io);
    if (!read) return 2;
    const std::string& key = read->key;
    const bool json = read->json;
    WinKeyOpening opening = OpenWinKey(key);
    if (!opening.opened && !opening.tooLarge)
        return io.err << "kivokey: " << opening.message << "\n", 2;
    if (Util::IndexFileName().empty()) {
        io.err << "kivokey index: "
               << platform::Arg(platform::Translate("kivokey", "the key %1 has no index file"),
                                Util::KeyName())
               << "\n";
        CloseWinKey();
        return 2;
    }
    // Read as KivoWin's Index window reads it: ranges cut to the key's states.
    const keyformat::IndexDefinition index = Util::ReadKeyFile(
        Util::IndexFileName(),
        [](const std::string& path) { return keyformat::ReadIndexFile(path, Util::StateCount()); });
    if (json)
        io.out << JsonOf(index) << "\n";
    else
        PrintText(index, io.out);
    CloseWinKey();
    return 0;
}

}  // namespace kivokey
