#include "keyformat/KeyReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/KeyWriter.h"
#include "keyformat/Text.h"
#include "tests/support/TestKeys.h"

using keyformat::KeyReader;
using testkeys::TempDir;
using testkeys::WriteFile;

namespace {

// The byte at offset `at` of a data file that names its own place: no two neighbouring bytes,
// nor bytes a record apart, are the same.
char PlaceByte(long long at) {
    return static_cast<char>(at % 251);
}

std::string PlaceBytes(long long size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    for (long long at = 0; at < size; ++at) bytes[static_cast<std::size_t>(at)] = PlaceByte(at);
    return bytes;
}

std::vector<std::string> Names(const char* stem, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i + 1));
    return names;
}

// Writes NAME.tax (long or short names) and NAME.chr for the counts and NAME.dat of
// `dataBytes`; opens the three.
void OpenKey(KeyReader& reader, const TempDir& dir, const std::string& name, int taxa, int states,
             const std::string& dataBytes, bool longNames = true) {
    WriteFile(dir.file(name + ".tax"), longNames
                                           ? keyformat::BuildTaxonFile(Names("Taxon ", taxa))
                                           : keyformat::BuildShortTaxonFile(Names("T", taxa)));
    WriteFile(dir.file(name + ".chr"), keyformat::BuildStateFile(Names("State ", states)));
    WriteFile(dir.file(name + ".dat"), dataBytes);
    reader.OpenTaxa(dir.file(name + ".tax"));
    reader.OpenStates(dir.file(name + ".chr"));
    reader.OpenData(dir.file(name + ".dat"));
}

long long DataSize(int taxa, int states) {
    return static_cast<long long>(states) * keyformat::RecordsPerState(taxa) *
           keyformat::kDataRecordSize;
}

}  // namespace

TEST(KeyReaderTest, EachCellIsTheByteOfItsRecordAndOffset) {
    const struct {
        int taxa, states, state, taxon;
        long long record;
        int offset;
    } cases[] = {
        {1, 5, 4, 0, 4, 0},                   // one taxon: a record per state
        {40, 3, 0, 39, 0, 39},                // the last byte of a full record
        {40, 3, 1, 0, 1, 0},                  // the next state starts a record
        {40, 3, 2, 39, 2, 39},                // the last cell of the file
        {41, 3, 0, 40, 1, 0},                 // the 41st taxon opens the state's second record
        {41, 3, 1, 0, 2, 0},                  // after a record holding one cell
        {41, 3, 2, 40, 5, 0},                 // the last cell, alone in its record
        {80, 4, 3, 45, 7, 5},                 // within the second record of a later state
        {80, 4, 0, 79, 1, 39},                // two full records per state
        {81, 2, 1, 80, 5, 0},                 // three records per state
        {1200, 1200, 1199, 1199, 35999, 39},  // the largest key, its last cell
        {1200, 1200, 600, 0, 18000, 0},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.taxa) + " taxa, cell (" + std::to_string(c.state) + ", " +
                     std::to_string(c.taxon) + ")");
        KeyReader reader;
        OpenKey(reader, dir, "key", c.taxa, c.states, PlaceBytes(DataSize(c.taxa, c.states)));
        ASSERT_EQ(reader.TaxonCount(), c.taxa);
        ASSERT_EQ(reader.StateCount(), c.states);
        const long long at = c.record * keyformat::kDataRecordSize + c.offset;
        EXPECT_EQ(reader.CellByte(c.state, c.taxon), PlaceByte(at));
        // The record handed out starts where the cell's record starts.
        EXPECT_EQ(reader.DataRecordFor(c.state, c.taxon)[0], PlaceByte(at - c.offset));
    }
}

TEST(KeyReaderTest, TheCountsFollowTheLayoutsAndTheTextsComeAsStored) {
    TempDir dir;
    const struct {
        const char* name;
        bool longNames;
        int taxa, states, recordSize, recordsPerState;
    } cases[] = {
        {"long names", true, 41, 3, 80, 2},
        {"short names", false, 41, 3, 40, 2},
        {"one taxon", true, 1, 1, 80, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyReader reader;
        OpenKey(reader, dir, "key", c.taxa, c.states, PlaceBytes(DataSize(c.taxa, c.states)),
                c.longNames);
        EXPECT_EQ(reader.LongNames(), c.longNames);
        EXPECT_EQ(reader.TaxonCount(), c.taxa);
        EXPECT_EQ(reader.StateCount(), c.states);
        EXPECT_EQ(reader.Taxa().recordSize(), c.recordSize);
        EXPECT_EQ(reader.RecordsPerState(), c.recordsPerState);
        EXPECT_EQ(reader.DataRecordsNeeded(), c.states * c.recordsPerState);
        const std::string last =
            c.longNames ? "Taxon " + std::to_string(c.taxa) : "T" + std::to_string(c.taxa);
        EXPECT_EQ(keyformat::TrimTrailingSpaces(reader.TaxonRecord(c.taxa - 1), c.recordSize),
                  last);
        EXPECT_EQ(keyformat::TrimTrailingSpaces(reader.StateRecord(c.states - 1),
                                                keyformat::kStateRecordSize),
                  "State " + std::to_string(c.states));
        EXPECT_THROW(reader.TaxonRecord(c.taxa + (c.longNames ? 1 : 0)), keyformat::FileError);
        reader.Close();
        EXPECT_EQ(reader.TaxonCount(), 0);
        EXPECT_EQ(reader.StateCount(), 0);
        EXPECT_THROW(reader.StateRecord(0), keyformat::FileError);
    }
}

TEST(KeyReaderTest, TheCacheReadsEachRecordOnceWhileItsCellsComeInTurn) {
    // 85 taxa: three records per state, the third holding taxa 80..84.
    TempDir dir;
    KeyReader reader;
    OpenKey(reader, dir, "key", 85, 3, PlaceBytes(DataSize(85, 3)));
    enum Step { kCell, kReset };
    const struct {
        Step step;
        int state, taxon;
        long long readsAfter;
    } steps[] = {
        {kCell, 0, 0, 1},  {kCell, 0, 39, 1},  // one record
        {kCell, 0, 40, 2}, {kCell, 0, 79, 2},  // the next
        {kCell, 0, 0, 3},                      // back: the cache holds one record only
        {kCell, 1, 0, 4},                      // same taxa, another state
        {kCell, 1, 84, 5}, {kCell, 1, 80, 5},  // the short last record
        {kCell, 2, 80, 6}, {kReset, 0, 0, 6}, {kCell, 2, 80, 7}, {kCell, 2, 84, 7},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.state) + "," + std::to_string(s.taxon));
        if (s.step == kReset) {
            reader.ResetCellCache();
        } else {
            const long long at =
                keyformat::CellPositionOf(s.state, s.taxon, 3).record * 40 + s.taxon % 40;
            EXPECT_EQ(reader.CellByte(s.state, s.taxon), PlaceByte(at));
        }
        EXPECT_EQ(reader.DataRecordReads(), s.readsAfter);
    }
    // Every state's cells in turn: one read per record.
    reader.OpenData(dir.file("key.dat"));
    EXPECT_EQ(reader.DataRecordReads(), 0);
    for (int state = 0; state < 3; ++state) {
        for (int taxon = 0; taxon < 85; ++taxon) reader.CellByte(state, taxon);
    }
    EXPECT_EQ(reader.DataRecordReads(), 9);
}

TEST(KeyReaderTest, ANewKeysCellsAreNeverTheCachedCellsOfTheLastOne) {
    TempDir dir;
    KeyReader reader;
    OpenKey(reader, dir, "old", 40, 2, std::string(80, '+'));
    EXPECT_EQ(reader.CellByte(1, 5), '+');
    const struct {
        const char* name;
        bool closeFirst;
    } cases[] = {{"closed, then opened", true}, {"opened over the open key", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.closeFirst) reader.Close();
        OpenKey(reader, dir, c.closeFirst ? "new" : "newer", 40, 2, std::string(80, '-'));
        EXPECT_EQ(reader.DataRecordReads(), 0);
        EXPECT_EQ(reader.CellByte(1, 5), '-');
        EXPECT_EQ(reader.DataRecordReads(), 1);
        OpenKey(reader, dir, "old", 40, 2, std::string(80, '+'));
        EXPECT_EQ(reader.CellByte(1, 5), '+');
    }
}

TEST(KeyReaderTest, ADataFileShorterThanItsCountsFailsAtEachCellItLacks) {
    // 45 taxa of 3 states: two records per state (taxa 0..39, then 40..44), six in all.
    const int taxa = 45, states = 3;
    const long long record = keyformat::kDataRecordSize;
    const struct {
        const char* name;
        long long bytes;
        long long readable;  // records read in
        int failingCells;
    } cases[] = {
        {"empty", 0, 0, 135},
        {"the last state missing", 4 * record, 4, 45},
        {"the last record missing", 5 * record, 5, 5},
        {"ends in a partial record", 5 * record + 39, 5, 5},
        {"whole", 6 * record, 6, 0},
        {"longer than the counts use", 9 * record + 7, 6, 0},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyReader reader;
        OpenKey(reader, dir, "key", taxa, states, PlaceBytes(c.bytes));
        EXPECT_EQ(reader.Data().byteSize(), c.bytes);
        EXPECT_EQ(reader.Data().loadedRecords(), c.readable);
        int failures = 0;
        int lastState = -1, lastTaxon = -1;  // the last cell read
        for (int s = 0; s < states; ++s) {
            for (int t = 0; t < taxa; ++t) {
                const auto position = keyformat::CellPositionOf(s, t, 2);
                if (position.record < c.readable) {
                    ASSERT_EQ(reader.CellByte(s, t), PlaceByte(position.record * record + t % 40));
                    lastState = s, lastTaxon = t;
                    continue;
                }
                const long long before = reader.DataRecordReads();
                try {
                    reader.CellByte(s, t);
                    ADD_FAILURE() << "cell (" << s << ", " << t << ") was read past the file";
                } catch (const keyformat::FileError& error) {
                    EXPECT_EQ(error.fileName(), dir.file("key.dat"));
                    ++failures;
                }
                EXPECT_EQ(reader.DataRecordReads(), before) << "a failed read counted";
                if (lastState < 0) continue;
                // The record cached before the failure is still served, without a read.
                const auto last = keyformat::CellPositionOf(lastState, lastTaxon, 2);
                EXPECT_EQ(reader.CellByte(lastState, lastTaxon),
                          PlaceByte(last.record * record + last.offset));
                EXPECT_EQ(reader.DataRecordReads(), before);
            }
        }
        EXPECT_EQ(failures, c.failingCells);
    }
}
