#include <gtest/gtest.h>

#include <string>

#include "keyformat/KeyWriter.h"
#include "keyformat/RecordFile.h"
#include "keyformat/TaxonLayout.h"
#include "keyformat/Text.h"
#include "tests/support/TestKeys.h"

using namespace keyformat;

TEST(KeyWriterTest, WritesTheFourFilesByteForByte) {
    testkeys::TempDir dir;
    KeyContent key;
    key.titleLines = {"Firs", "", "(c) us"};
    key.taxa = {"Abies alba/silver fir", "Abies grandis", std::string(90, 'x')};
    key.states = {"Needles flat", "Cones upright"};
    std::vector<std::string> rows = {"+-*", "?+"};
    key.cell = CellsFromRows(rows);
    WriteKeySet(dir.path(), "fir", key);

    EXPECT_EQ(testkeys::ReadFile(dir.file("fir.des")), "Firs\r\n\r\n(c) us\r\n");
    EXPECT_EQ(testkeys::ReadFile(dir.file("fir.tax")),
              PadRecord("Abies alba/silver fir", 80) + PadRecord("Abies grandis", 80) +
                  std::string(80, 'x') + std::string(80, '$'));
    EXPECT_EQ(testkeys::ReadFile(dir.file("fir.chr")),
              PadRecord("Needles flat", 80) + PadRecord("Cones upright", 80));
    // The missing third cell of state 2 is written as a space; filler is spaces too.
    EXPECT_EQ(testkeys::ReadFile(dir.file("fir.dat")), PadRecord("+-*", 40) + PadRecord("?+ ", 40));
}

TEST(KeyWriterTest, DataFileSizeFollowsRecordsPerState) {
    const struct {
        int taxa;
        long long bytes;  // for 2 states
    } cases[] = {{40, 80}, {41, 160}, {80, 160}, {81, 240}};
    for (const auto& c : cases) {
        std::string data = BuildDataFile(c.taxa, 2, [](int, int) { return '+'; });
        EXPECT_EQ(static_cast<long long>(data.size()), c.bytes) << c.taxa;
        // The last record of a state holds spaces after the last taxon.
        EXPECT_EQ(data[static_cast<std::size_t>(c.taxa)], c.taxa % 40 == 0 ? '+' : ' ') << c.taxa;
    }
}

TEST(KeyWriterTest, ShortNamesReadBackAsLongWhenTheWriterAddsTheMarker) {
    testkeys::TempDir dir;
    std::vector<std::string> names = {"A", "B"};
    testkeys::WriteFile(dir.file("short.tax"), BuildTaxonFile(names));
    RecordFile file;
    TaxonLayout layout = OpenTaxonFile(dir.file("short.tax"), file);
    EXPECT_TRUE(layout.longNames);
    EXPECT_EQ(layout.taxonCount, 2);
}
