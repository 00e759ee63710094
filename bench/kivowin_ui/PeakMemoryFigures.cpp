// Peak memory while the programs read the largest files they accept: a title file and an index
// file at the cap, of one-byte lines and of one line, pictures at the pixel limit, and DELTA
// data sets of short items and of one character repeated, up to the 64 MB a file may have. Each
// read runs in a child process of its own; the figure is the child's peak resident size less that
// of a child that reads nothing. Printed as "bench: NAME VALUE MB".
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSize>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeyIndexFile.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivowin/ui/FTitle.h"
#include "kivowin/ui/JpegDecoder.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/JpegTestFiles.h"
#include "tests/support/TestKeys.h"

namespace {

// The child's peak resident size in megabytes, or -1 when it failed.
double PeakOfChild(const std::function<bool()>& read) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(read() ? 0 : 1);
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string Lines(long long bytes, long long lineLength) {
    std::string text;
    text.reserve(static_cast<std::size_t>(bytes));
    while (static_cast<long long>(text.size()) + lineLength + 1 <= bytes)
        text += std::string(static_cast<std::size_t>(lineLength), 'A') + "\n";
    return text;
}

// An index file of `bytes` bytes: the header, one group and one button, then comment lines of
// `lineLength` characters as a long hand-written file would have.
std::string IndexOf(long long bytes, long long lineLength) {
    std::string text = "1 20 2\nAll\n1\nButton\n1 2\n";
    return text + Lines(bytes - static_cast<long long>(text.size()), lineLength);
}

// The largest index the format allows, at the cap: one group of 201 buttons of 6 ranges
// each, with a picture, and the group's caption taking the rest of the bytes (every button's
// caption begins with the group's).
std::string LargestIndex(long long bytes) {
    std::string buttons;
    for (int b = 0; b < 201; ++b)
        buttons += "B" + std::to_string(b) + "|P.JPG\n-6 1 1 2 2 3 3 4 4 5 5 6 6\n";
    const std::string head = "1 20 2\n";
    const std::string count = "\n201\n";
    const long long caption =
        bytes - static_cast<long long>(head.size() + count.size() + buttons.size());
    return head + std::string(static_cast<std::size_t>(caption), 'C') + count + buttons;
}

// Writes `pattern` repeated to about `bytes` after `head`.
void WriteRepeated(const std::string& path, const std::string& head, const std::string& pattern,
                   long long bytes) {
    std::string text = head;
    text.reserve(static_cast<std::size_t>(bytes) + pattern.size());
    while (static_cast<long long>(text.size()) < bytes) text += pattern;
    testkeys::WriteFile(path, text);
}

// A DELTA data set in `folder` of two multistate characters, and either an items file of
// `itemBytes` of short items or a chars file of `charsBytes` repeating one character.
void WriteDeltaSet(const std::string& folder, long long itemBytes, long long charsBytes) {
    ::mkdir(folder.c_str(), 0755);
    testkeys::WriteFile(folder + "/specs", "*NUMBER OF CHARACTERS 2\n*CHARACTER TYPES 1-2,UM\n");
    const std::string chars = "*CHARACTER LIST\n#1. leaf/ 1. ovate/ 2. linear/\n";
    if (charsBytes > 0)
        WriteRepeated(folder + "/chars", chars, "#1. leaf/ 1. ovate/ 2. linear/\n", charsBytes);
    else
        testkeys::WriteFile(folder + "/chars", chars + "#2. bark/ 1. grey/ 2. red/\n");
    const std::string items = "*ITEM DESCRIPTIONS\n";
    if (itemBytes > 0)
        WriteRepeated(folder + "/items", items, "# Poa/ 1,1 2,2\n", itemBytes);
    else
        testkeys::WriteFile(folder + "/items", items + "# Poa/ 1,1 2,2\n");
}

}  // namespace

int main() {
    platform::ScriptedDialogs dialogs;
    testkeys::TempDir dir;
    const long long cap = keyformat::kMaxTitleFileBytes;
    const double baseline = PeakOfChild([] { return true; });
    std::vector<std::pair<std::string, std::function<bool()>>> reads;

    const std::vector<std::pair<std::string, long long>> shapes = {{"one_byte_lines", 0},
                                                                   {"one_line", cap - 1}};
    for (const auto& [name, lineLength] : shapes) {
        testkeys::WriteTinyKey(dir, name, testkeys::UniformKey(3, 2));
        const std::string path = dir.file(name + ".des");
        testkeys::WriteFile(path, Lines(cap, lineLength));
        reads.push_back({"peak_memory_kivowin_title_256k_" + name, [path] {
                             // The title page's own reading, for its panel of 431 pixels.
                             const std::vector<std::string> lines =
                                 ReadTitleLines(path, TitleLinesShown(431));
                             return !LayoutTitleLines(lines, 431).empty();
                         }});
        reads.push_back({"peak_memory_kivoedit_title_256k_" + name, [path] {
                             kivoedit::KeySession session;
                             return session.Open(path).KeyOpened() &&
                                    !session.Document().TitleText().empty();
                         }});
        const std::string index = dir.file(name + ".ind");
        testkeys::WriteFile(index, IndexOf(keyformat::kMaxIndexFileBytes, lineLength));
        reads.push_back({"peak_memory_kivowin_index_256k_" + name,
                         [index] { return !keyformat::ReadIndexFile(index, 2).entries.empty(); }});
        reads.push_back({"peak_memory_kivoedit_index_256k_" + name,
                         [index] { return kivoedit::KeyIndexFile::Load(index, 2).HasIndex(); }});
    }
    const std::string largest = dir.file("largest.ind");
    testkeys::WriteFile(largest, LargestIndex(keyformat::kMaxIndexFileBytes));
    reads.push_back({"peak_memory_kivowin_index_256k_201_buttons", [largest] {
                         return keyformat::ReadIndexFile(largest, 6).entries.size() == 201;
                     }});
    reads.push_back({"peak_memory_kivoedit_index_256k_201_buttons",
                     [largest] { return kivoedit::KeyIndexFile::Load(largest, 6).HasIndex(); }});
    // The largest pictures shown: baseline at the pixel limit, progressive at its memory limit.
    const struct {
        const char* name;
        int width, height;
        bool progressive;
    } pictures[] = {{"baseline_120mp", 10950, 10950, false},
                    {"progressive_40mp", 7300, 5470, true}};
    for (const auto& p : pictures) {
        const std::string path = dir.file(std::string(p.name) + ".jpg");
        testkeys::WriteFile(path, EncodeTestJpeg(p.width, p.height, p.progressive));
        reads.push_back({std::string("peak_memory_kivowin_picture_") + p.name,
                         [path] { return jpeg::DecodeJpegFile(path, QSize(1600, 1200)).ok(); }});
    }
    // DELTA imports as KivoEdit's Import DELTA and kivokey import-delta run them.
    const long long mb = 1024 * 1024;
    const struct {
        const char* name;
        long long itemBytes, charsBytes;
    } deltaSets[] = {{"items_4mb", 4 * mb, 0},
                     {"items_16mb", 16 * mb, 0},
                     {"items_33mb", 33 * mb, 0},
                     {"items_63mb", 63 * mb, 0},
                     {"chars_63mb_one_character", 0, 63 * mb}};
    for (const auto& d : deltaSets) {
        const std::string folder = dir.file(std::string("delta_") + d.name);
        WriteDeltaSet(folder, d.itemBytes, d.charsBytes);
        reads.push_back({std::string("peak_memory_kivoedit_delta_import_") + d.name,
                         [folder] { return !kivoedit::ImportDeltaFolder(folder).states.empty(); }});
    }
    std::printf("bench: peak_memory_child_reading_nothing %.1f MB\n", baseline);
    for (const auto& [name, read] : reads) {
        const double peak = PeakOfChild(read);
        if (peak < 0)
            std::printf("bench: %s failed\n", name.c_str());
        else
            std::printf("bench: %s %.1f MB\n", name.c_str(), peak - baseline);
    }
    return 0;
}
