#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "keyformat/FileError.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/RecordFile.h"
#include "keyformat/TaxonLayout.h"
#include "keyformat/Text.h"
#include "tests/support/TestKeys.h"

using namespace keyformat;
using testkeys::TempDir;
using testkeys::WriteFile;

TEST(KeyFormat, RecordsPerStateRoundsUpToWholeRecords) {
    // A record holds 40 taxa, so 40 still fit in one and 41 need two. No taxa at all still gives
    // one record, so the result is never zero in these cases.
    const struct {
        int taxa;
        int records;
    } cases[] = {{1, 1}, {39, 1}, {40, 1}, {41, 2}, {79, 2}, {80, 2}, {81, 3}, {1200, 30}, {0, 1}};
    for (const auto& c : cases) EXPECT_EQ(RecordsPerState(c.taxa), c.records) << c.taxa << " taxa";
}

TEST(KeyFormat, CellPositionFollowsStateMajorLayout) {
    // Taxa 0..79 give two records per state; taxon 45 of state 3 is byte 5 of record 7.
    CellPosition p = CellPositionOf(3, 45, RecordsPerState(80));
    EXPECT_EQ(p.record, 7);
    EXPECT_EQ(p.offset, 5);
    // Taxon 39 is the last to fit a state's first record. With three records a state, state 2
    // starts at record 6, after the six of states 0 and 1.
    EXPECT_EQ(CellPositionOf(0, 39, 1).record, 0);
    EXPECT_EQ(CellPositionOf(2, 0, 3).record, 6);
}

TEST(KeyFormat, CodeBytesAndEveryOtherByteReadAsUnknown) {
    EXPECT_EQ(CellFromByte('+'), ccPresent);
    EXPECT_EQ(CellFromByte('-'), ccAbsent);
    EXPECT_EQ(CellFromByte('*'), ccBoth);
    // Bytes outside the three codes are not an error, not even a NUL; they count as unknown.
    for (char other : {'?', ' ', '#', '\0', 'x', '1'})
        EXPECT_EQ(CellFromByte(other), ccUnknown) << other;
}

TEST(KeyFormat, FileNamesTakeTheExtensionInEachProgramsCase) {
    // Only the extension follows the chosen case; the key's own name is joined on as given.
    EXPECT_EQ(KeyFileName("OAK", KeyFileKind::Data, ExtensionCase::Upper), "OAK.DAT");
    EXPECT_EQ(KeyFileName("fir", KeyFileKind::Index, ExtensionCase::Lower), "fir.ind");
    EXPECT_EQ(Extension(KeyFileKind::State, ExtensionCase::Upper), ".CHR");
    EXPECT_EQ(Extension(KeyFileKind::Taxon, ExtensionCase::Lower), ".tax");
}

TEST(TaxonLayoutTest, TellsLayoutsApartByTheLastFortyBytes) {
    TempDir dir;
    // A long-name file ends with a marker record of 80 dollar signs, which is not itself a taxon.
    const std::string marker(80, '$');
    // A dollar sign at the start of the last forty bytes selects 80-byte records, and the marker
    // is then taken off the count: 240 bytes give 240 / 80 - 1 = 2. A short key whose last name
    // starts with a dollar sign is read the same way, so its 80 bytes give 1 - 1 = 0. Forty bytes
    // would give -1, which is raised to 0.
    const struct {
        const char* name;
        std::string bytes;
        bool longNames;
        int taxa;
    } cases[] = {
        {"three short records",
         PadRecord("Abies", 40) + PadRecord("Picea", 40) + PadRecord("Athyrium", 40), false, 3},
        {"two long records and marker", PadRecord("Abies", 80) + PadRecord("Picea", 80) + marker,
         true, 2},
        {"short key whose last taxon begins with $",
         PadRecord("Abies", 40) + PadRecord("$Pinus", 40), true, 0},
        {"marker alone", marker, true, 0},
        {"forty bytes of $ (count -1 by the rule)", std::string(40, '$'), true, 0},
        {"120 bytes ending in $", PadRecord("Abies", 80) + std::string(40, '$'), true, 0},
        {"partial record at the end is ignored", PadRecord("Abies", 40) + "Pic", false, 1},
    };
    for (const auto& c : cases) {
        std::string path = dir.file("case.tax");
        WriteFile(path, c.bytes);
        RecordFile file;
        // One call decides the layout and leaves the file open with the matching record size, so
        // callers can read taxa from it straight away.
        TaxonLayout layout = OpenTaxonFile(path, file);
        EXPECT_EQ(layout.longNames, c.longNames) << c.name;
        EXPECT_EQ(layout.taxonCount, c.taxa) << c.name;
        EXPECT_EQ(file.recordSize(), c.longNames ? 80 : 40) << c.name;
    }
}

TEST(TaxonLayoutTest, EmptyTaxonFileIsAFileErrorAndLeavesNothingOpen) {
    TempDir dir;
    WriteFile(dir.file("empty.tax"), "");
    RecordFile file;
    try {
        OpenTaxonFile(dir.file("empty.tax"), file);
        FAIL() << "an empty taxon file must not open";
    } catch (const FileError& error) {
        EXPECT_EQ(error.fileName(), dir.file("empty.tax"));
        // With no last bytes to examine, the layout cannot be decided, and this is reported as a
        // read past the end.
        EXPECT_EQ(error.description(), kReadPastEnd);
    }
    // The RecordFile belongs to the caller and outlives the exception, so it must have been closed
    // on the way out.
    EXPECT_FALSE(file.isOpen());
}

TEST(RecordFileTest, FailuresCarryTheNameAndTheSystemsDescription) {
    TempDir dir;
    ::mkdir(dir.file("folder.dat").c_str(), 0755);
    // The device has the reader's own text, while the other two use the system's wording.
    const struct {
        const char* name;
        std::string path;
        const char* description;
    } cases[] = {
        {"missing", dir.file("missing.dat"), "No such file or directory"},
        {"directory", dir.file("folder.dat"), "Is a directory"},
        {"device", "/dev/zero", kNotARegularFile},
    };
    for (const auto& c : cases) {
        RecordFile file;
        try {
            file.Open(c.path, 40);
            FAIL() << c.name;
        } catch (const FileError& error) {
            EXPECT_EQ(error.fileName(), c.path) << c.name;
            EXPECT_EQ(error.description(), c.description) << c.name;
            // what() has to carry the path as well, for callers that show only that.
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << c.name;
        }
        EXPECT_FALSE(file.isOpen());
    }
}

TEST(RecordFileTest, ReadsFixedRecordsAndRefusesReadsPastTheEnd) {
    TempDir dir;
    // Two records of 80 bytes and four left over: 164 / 80 gives 2, and the tail is not counted.
    WriteFile(dir.file("k.chr"),
              PadRecord("Leaves opposite", 80) + PadRecord("Leaves whorled", 80) + "tail");
    RecordFile file;
    file.Open(dir.file("k.chr"), 80);
    EXPECT_EQ(file.recordCount(), 2);
    char buffer[80];
    file.Read(1, buffer);
    EXPECT_EQ(TrimTrailingSpaces(buffer, 80), "Leaves whorled");
    // Index 2 is where the four stray bytes begin; a partial record is refused, not padded.
    EXPECT_THROW(file.Read(2, buffer), FileError);
    EXPECT_THROW(file.Read(-1, buffer), FileError);
    file.Close();
    // Record 0 was readable before Close, so this failure comes from the closing alone.
    EXPECT_THROW(file.Read(0, buffer), FileError);
}

TEST(RecordFileTest, ReadsInOnlyTheRecordsAskedForAndCountsTheWholeFile) {
    TempDir dir;
    const long long huge = 100LL * 1024 * 1024;  // sparse: far over the read limit, no disk used
    const long long fit = static_cast<long long>(RecordFile::kReadLimit) / 40;
    const struct {
        const char* name;
        long long bytes;
        long long needed;
        long long count, loaded;
    } cases[] = {
        {"as many as fit, small file", 400, RecordFile::kAsManyAsFit, 10, 10},
        {"fewer than the file holds", 400, 3, 10, 3},
        {"more than the file holds", 400, 50, 10, 10},
        {"none: only the size", 400, 0, 10, 0},
        {"huge file, as many as fit", huge, RecordFile::kAsManyAsFit, huge / 40, fit},
        {"huge file, a few", huge, 7, huge / 40, 7},
        // The data file of the largest key: every record it needs, far past `fit`.
        {"largest key's data", 100LL * 1000 * 1000, 2500000, 2500000, 2500000},
        {"past the largest key's data", huge, huge / 40, huge / 40,
         static_cast<long long>(RecordFile::kNeededReadLimit) / 40},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file("case.dat");
        WriteFile(path, std::string(400, '+'));
        ASSERT_EQ(::truncate(path.c_str(), c.bytes), 0);
        RecordFile file;
        file.Open(path, 40, c.needed);
        EXPECT_EQ(file.recordCount(), c.count) << c.name;
        EXPECT_EQ(file.loadedRecords(), c.loaded) << c.name;
        EXPECT_EQ(file.byteSize(), c.bytes) << c.name;
        char buffer[40];
        if (c.loaded > 0) {
            EXPECT_NO_THROW(file.Read(c.loaded - 1, buffer)) << c.name;
        }
        EXPECT_THROW(file.Read(c.loaded, buffer), FileError) << c.name;
    }
}

TEST(RecordFileTest, AFileCutShortOrRewrittenAfterOpeningIsReadAsItWas) {
    TempDir dir;
    const std::string path = dir.file("k.dat");
    const std::string records = std::string(40, '+') + std::string(40, '-') + std::string(40, '*');
    // Over the size that used to be mapped: the cut would have faulted on the next read.
    const long long padded = 65LL * 1024 * 1024;
    const struct {
        const char* name;
        long long size;
        long long cutTo;
    } cases[] = {{"small, cut to nothing", 120, 0},
                 {"small, cut to one record", 120, 40},
                 {"padded, cut to nothing", padded, 0},
                 {"padded, cut inside the records", padded, 50}};
    for (const auto& c : cases) {
        WriteFile(path, records);
        // Pads the large cases with zeros; at 120 bytes the size stays as written.
        ASSERT_EQ(::truncate(path.c_str(), c.size), 0);
        RecordFile file;
        // Asks for exactly the three records read later, so that they are in memory before the
        // cut.
        file.Open(path, 40, 3);
        // The file is shortened under the open reader.
        ASSERT_EQ(::truncate(path.c_str(), c.cutTo), 0);
        char buffer[40];
        // Record 2 covers bytes 80 to 119, past every cut in the table, so only a copy made at
        // opening can still supply it.
        file.Read(2, buffer);
        EXPECT_EQ(std::string(buffer, 40), std::string(40, '*')) << c.name;
        file.Read(0, buffer);
        EXPECT_EQ(std::string(buffer, 40), std::string(40, '+')) << c.name;
    }
}

TEST(TaxonLayoutTest, ATaxonFileTooLargeToReadInCountsAsTooManyTaxa) {
    TempDir dir;
    const std::string path = dir.file("huge.tax");
    WriteFile(path, PadRecord("Abies", 80));
    // More than twice the limit, so the file cannot be loaded whole even as short records.
    const long long size = 2 * static_cast<long long>(RecordFile::kReadLimit) + 40;
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
    RecordFile file;
    TaxonLayout layout = OpenTaxonFile(path, file);
    // The stretched end holds zeros and no dollar sign, which makes this the 40-byte layout
    // although the name was written as an 80-byte record.
    EXPECT_FALSE(layout.longNames);
    // The count comes from the full size, not from the loaded part, so a caller can still see that
    // there are too many taxa.
    EXPECT_EQ(layout.taxonCount, size / 40);
    EXPECT_LE(file.loadedRecords() * 40, static_cast<long long>(RecordFile::kReadLimit));
}

TEST(TextTest, EachProgramTrimsRecordsItsOwnWay) {
    const struct {
        std::string record;
        // Loses trailing spaces only: leading spaces, control bytes and text after a NUL stay.
        std::string kivowin;
        // Ends at the first NUL and drops spaces and control bytes from both ends, while a tab
        // inside the text stays.
        std::string editor;
    } cases[] = {
        {std::string(40, ' '), "", ""},
        {PadRecord("Abies", 40), "Abies", "Abies"},
        {PadRecord("  Abies", 40), "  Abies", "Abies"},
        {PadRecord("Abies\tx", 40), "Abies\tx", "Abies\tx"},
        {PadRecord(std::string("Abies\0junk", 10), 40), std::string("Abies\0junk", 10), "Abies"},
        {PadRecord("\x01\x02 Picea \x1f", 40), "\x01\x02 Picea \x1f", "Picea"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimTrailingSpaces(c.record.data(), 40), c.kivowin) << c.record;
        EXPECT_EQ(TrimEditorText(c.record.data(), 40), c.editor) << c.record;
    }
}

TEST(TextTest, TaxonTextSplitsAtFirstNotesThenImageThenCommonSeparator) {
    // Notes are cut off first, at the first >, then the image at the bar, then the common name at
    // the slash. In "Abies>notes|x" the bar is already part of the notes, so there is no image.
    // Only the first slash splits, which leaves "spruce/tall" whole, and spaces around the
    // separators are kept.
    const struct {
        const char* text;
        const char* scientific;
        const char* common;
        const char* image;
        const char* notes;
        bool hasCommon, hasImage, hasNotes;
    } cases[] = {
        {"Abies concolor/white fir|ABCO>ABCO.TXT", "Abies concolor", "white fir", "ABCO",
         "ABCO.TXT", true, true, true},
        {"Abies>notes|x", "Abies", "", "", "notes|x", false, false, true},
        {"Abies grandis", "Abies grandis", "", "", "", false, false, false},
        {"Pinus / pine |PI", "Pinus ", " pine ", "PI", "", true, true, false},
        {"Picea/spruce/tall", "Picea", "spruce/tall", "", "", true, false, false},
        {"", "", "", "", "", false, false, false},
    };
    for (const auto& c : cases) {
        TaxonParts p = SplitTaxonText(c.text);
        EXPECT_EQ(p.scientific, c.scientific) << c.text;
        EXPECT_EQ(p.common, c.common) << c.text;
        EXPECT_EQ(p.image, c.image) << c.text;
        EXPECT_EQ(p.notes, c.notes) << c.text;
        EXPECT_EQ(p.hasCommon, c.hasCommon) << c.text;
        EXPECT_EQ(p.hasImage, c.hasImage) << c.text;
        EXPECT_EQ(p.hasNotes, c.hasNotes) << c.text;
    }
}

TEST(TextTest, SplitLinesAcceptsEveryLineEnd) {
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A line end closes a line and does not open another: the two here give "a" and one empty
    // line, not a third.
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(SplitLines("").empty());
}
