#include <gtest/gtest.h>

#include <string>

#include "keyformat/FileError.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/NumericFile.h"
#include "tests/support/TestKeys.h"

using namespace keyformat;

namespace {

NumericValue Value(const char* text, NumericKind kind = NumericKind::Real) {
    return *ParseNumericValue(text, kind).value;
}

// Two characters over three taxa, with every kind of cell.
NumericData SmallData() {
    NumericData data;
    data.characters = {{"Leaf length", "mm", NumericKind::Real},
                       {"Stamens", "", NumericKind::Integer}};
    data.values = {{Value("2.50-5"), Value("(1-)3-4(-6)"), Value("-")},
                   {Value("10", NumericKind::Integer), Value(""), Value("8/10&12")}};
    return data;
}

const char* const kSmallFile =
    "KIVO numeric characters 1\r\n"
    "characters\t2\ttaxa\t3\r\n"
    "Leaf length\tmm\treal\r\n"
    "Stamens\t\tinteger\r\n"
    "2.50-5\t10\r\n"
    "(1-)3-4(-6)\t\r\n"
    "-\t8/10&12\r\n";

}  // namespace

TEST(NumericFileTest, WritesTheDocumentedLayout) {
    EXPECT_EQ(BuildNumericFile(SmallData(), 3), kSmallFile);
    EXPECT_EQ(KeyFileName("OAK", KeyFileKind::Numeric, ExtensionCase::Upper), "OAK.NUM");
    EXPECT_EQ(Extension(KeyFileKind::Numeric, ExtensionCase::Lower), ".num");
}

TEST(NumericFileTest, RoundTripIsByteExact) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("k.num"), kSmallFile);
    const NumericData read = ReadNumericFile(dir.file("k.num"), 3);
    EXPECT_EQ(read, SmallData());
    EXPECT_EQ(read.values[0][0].Text(), "2.50-5");  // not rounded to 2.5
    EXPECT_EQ(read.values[1][2].FullHigh(), 12);
    EXPECT_EQ(BuildNumericFile(read, 3), kSmallFile);
}

TEST(NumericFileTest, ReadsLineBreaksOfEveryKind) {
    testkeys::TempDir dir;
    std::string lf = kSmallFile;
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    testkeys::WriteFile(dir.file("k.num"), lf);
    EXPECT_EQ(ReadNumericFile(dir.file("k.num"), 3), SmallData());
}

TEST(NumericFileTest, NoCharactersMeansNoFile) {
    EXPECT_EQ(BuildNumericFile(NumericData(), 5), "");
}

TEST(NumericFileTest, MissingValuesAndControlCharactersAreWrittenSafely) {
    NumericData data;
    data.characters = {{"Leaf\tlength", "m\r\nm", NumericKind::Real}};
    data.values = {{Value("1")}};  // the second taxon has no value: unknown
    EXPECT_EQ(BuildNumericFile(data, 2),
              "KIVO numeric characters 1\r\ncharacters\t1\ttaxa\t2\r\n"
              "Leaf length\tm  m\treal\r\n1\r\n\r\n");
}

TEST(NumericFileTest, ADamagedFileNamesItsLine) {
    const std::string head =
        "KIVO numeric characters 1\ncharacters\t1\ttaxa\t2\nLength\tmm\treal\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string description;
    } cases[] = {
        {"empty", "", "line 1: it is not a KIVO numeric characters file"},
        {"other header", "KIVO numeric characters 2\n",
         "line 1: it is not a KIVO numeric characters file"},
        {"no counts", "KIVO numeric characters 1\n", "line 1: the file ends before its counts"},
        {"bad counts", "KIVO numeric characters 1\ncharacters\tx\ttaxa\t2\n",
         "line 2: the counts cannot be read"},
        {"negative count", "KIVO numeric characters 1\ncharacters\t-1\ttaxa\t2\n",
         "line 2: the counts cannot be read"},
        {"other taxa", "KIVO numeric characters 1\ncharacters\t1\ttaxa\t3\n",
         "line 2: values for 3 taxa, but the key has 2"},
        {"short character", "KIVO numeric characters 1\ncharacters\t1\ttaxa\t2\nLength\tmm\n",
         "line 3: a numeric character needs a name, a unit and a kind"},
        {"bad kind", "KIVO numeric characters 1\ncharacters\t1\ttaxa\t2\nLength\tmm\tfloat\n",
         "line 3: the kind \"float\" is neither integer nor real"},
        {"no name", "KIVO numeric characters 1\ncharacters\t1\ttaxa\t2\n\tmm\treal\n",
         "line 3: a numeric character needs a name"},
        {"long name",
         "KIVO numeric characters 1\ncharacters\t1\ttaxa\t2\n" + std::string(81, 'x') +
             "\tmm\treal\n",
         "line 3: a name longer than 80 characters"},
        {"characters missing", "KIVO numeric characters 1\ncharacters\t2\ttaxa\t2\nA\t\treal\n",
         "line 3: the file ends before the last numeric character"},
        {"taxa missing", head + "1\n", "line 4: the file ends before taxon 2"},
        {"bad cell", head + "1\n5-2\n",
         "line 5: Length \"5-2\": " + std::string(kNumericLowAboveHigh)},
        {"too many cells", head + "1\t2\n3\n", "line 4: 2 values for 1 numeric characters"},
        {"extra line", head + "1\n2\n\n", "line 6: more lines than the key has taxa"},
    };
    testkeys::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkeys::WriteFile(dir.file("k.num"), c.bytes);
        try {
            ReadNumericFile(dir.file("k.num"), 2);
            ADD_FAILURE() << "read without an error";
        } catch (const FileError& error) {
            EXPECT_EQ(error.fileName(), dir.file("k.num"));
            EXPECT_EQ(error.description(), c.description);
        }
    }
}

TEST(NumericFileTest, IntegerCellsRefuseFractionsOnRead) {
    testkeys::TempDir dir;
    testkeys::WriteFile(
        dir.file("k.num"),
        "KIVO numeric characters 1\ncharacters\t1\ttaxa\t1\nStamens\t\tinteger\n4.5\n");
    try {
        ReadNumericFile(dir.file("k.num"), 1);
        ADD_FAILURE() << "read without an error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.description(), "line 4: Stamens \"4.5\": " + std::string(kNumericFraction));
    }
}

TEST(NumericFileTest, NamesAndUnitsThatCannotBeStoredAreRefused) {
    EXPECT_EQ(NumericNameRefusal("Leaf length"), "");
    EXPECT_EQ(NumericNameRefusal(std::string(80, 'x')), "");
    EXPECT_NE(NumericNameRefusal(std::string(81, 'x')), "");
    EXPECT_NE(NumericNameRefusal(""), "");
    EXPECT_NE(NumericNameRefusal("a\tb"), "");
    EXPECT_EQ(NumericUnitRefusal(""), "");
    EXPECT_NE(NumericUnitRefusal("m\nm"), "");
}
