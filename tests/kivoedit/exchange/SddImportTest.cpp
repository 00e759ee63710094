#include "kivoedit/exchange/SddImport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "tests/kivoedit/exchange/DeltaTestSupport.h"
#include "tests/support/TestKeys.h"

namespace {

using deltatest::Reported;
using deltatest::ReportText;
using kivoedit::ImportedKey;
using kivoedit::ImportSddBytes;
using kivoedit::SddError;

// All cells of a key, taxon by taxon, each taxon's cells in state order, "|" between taxa.
std::string Matrix(const ImportedKey& key) {
    std::string out;
    for (int t = 0; t < static_cast<int>(key.taxa.size()); ++t) {
        if (t > 0) out += '|';
        for (int s = 0; s < static_cast<int>(key.states.size()); ++s) out += key.Cell(s, t);
    }
    return out;
}

const std::string kOpen =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\"><Dataset xml:lang=\"en\">"
    "<Representation><Label>Title</Label></Representation>";
const std::string kClose = "</Dataset></Datasets>";

// A dataset of the given parts.
std::string Sdd(const std::string& parts) {
    return kOpen + parts + kClose;
}

std::string Rep(const std::string& label) {
    return "<Representation><Label>" + label + "</Label></Representation>";
}

// A categorical character of the states s<id>1, s<id>2, ... labelled as given.
std::string Categorical(const std::string& id, const std::string& label,
                        const std::vector<std::string>& states) {
    std::string out = "<CategoricalCharacter id=\"" + id + "\">" + Rep(label) + "<States>";
    for (std::size_t s = 0; s < states.size(); ++s) {
        out += "<StateDefinition id=\"" + id + std::to_string(s + 1) + "\">" + Rep(states[s]) +
               "</StateDefinition>";
    }
    return out + "</States></CategoricalCharacter>";
}

// A coded description of the taxon name `taxon` ("" for no scope) with its summary data.
std::string Description(const std::string& taxon, const std::string& data,
                        const std::string& label = "D") {
    return "<CodedDescription id=\"d" + label + "\">" + Rep(label) +
           (taxon.empty() ? "" : "<Scope><TaxonName ref=\"" + taxon + "\"/></Scope>") +
           "<SummaryData>" + data + "</SummaryData></CodedDescription>";
}

std::string Coded(const std::string& character, const std::vector<std::string>& states) {
    std::string out = "<Categorical ref=\"" + character + "\">";
    for (const std::string& state : states) out += state;
    return out + "</Categorical>";
}
std::string S(const std::string& id) {
    return "<State ref=\"" + id + "\"/>";
}

const std::string kLeaf =
    "<Characters>" + Categorical("c", "Leaf", {"round", "ovate", "linear"}) + "</Characters>";

struct SddCase {
    const char* name;
    std::string document;
    std::vector<std::string> taxa;
    std::vector<std::string> states;
    std::string matrix;
    std::vector<std::string> reported;  // texts that some report line holds
};

class SddReadTest : public ::testing::TestWithParam<SddCase> {};

TEST_P(SddReadTest, DocumentGivesKey) {
    const SddCase& c = GetParam();
    const ImportedKey key = ImportSddBytes(c.document);
    EXPECT_EQ(key.taxa, c.taxa);
    EXPECT_EQ(key.states, c.states);
    EXPECT_EQ(Matrix(key), c.matrix);
    for (const std::string& line : c.reported)
        EXPECT_TRUE(Reported(key, line)) << line << "\n" << ReportText(key);
    if (c.reported.empty()) {
        EXPECT_TRUE(key.report.empty()) << ReportText(key);
    }
}

const SddCase kSddCases[] = {
    {"TaxonNamesByLanguage",
     Sdd("<TaxonNames>"
         "<TaxonName id=\"t1\"><Representation><Label>silver fir</Label>"
         "<Label xml:lang=\"zxx-x-taxon\">Abies alba</Label></Representation></TaxonName>"
         "<TaxonName id=\"t2\"><Representation><Label xml:lang=\"de\">Fichte</Label>"
         "<Label xml:lang=\"en-gb\">spruce</Label></Representation>"
         "<CanonicalName><Simple>Picea abies</Simple></CanonicalName></TaxonName>"
         "<TaxonName id=\"t3\">" +
         Rep("Larix decidua") + "</TaxonName></TaxonNames>" + kLeaf + "<CodedDescriptions>" +
         Description("t1", "", "1") + Description("t2", "", "2") + Description("t3", "", "3") +
         Description("", "", "Own label") + "</CodedDescriptions>"),
     {"Abies alba/silver fir", "Picea abies/spruce", "Larix decidua", "Own label"},
     {"Leaf: round", "Leaf: ovate", "Leaf: linear"},
     "???|???|???|???",
     {}},
    {"CellsOfCategoricalCodings",
     Sdd(kLeaf + "<CodedDescriptions>" + Description("", Coded("c", {S("c2")}), "alone") +
         Description("", Coded("c", {S("c1"), S("c3")}), "several") +
         Description("", Coded("c", {"<State ref=\"c2\"><Modifier ref=\"m\"/></State>"}),
                     "rarely") +
         Description("", "", "none") + "</CodedDescriptions>"),
     {"alone", "several", "rarely", "none"},
     {"Leaf: round", "Leaf: ovate", "Leaf: linear"},
     "-+-|*-*|-*-|???",
     {}},
    {"PresentAbsentIsOneState",
     Sdd("<Characters>" + Categorical("p", "Spines", {"present", "absent"}) +
         Categorical("q", "Hairs", {"absent", "present"}) + "</Characters><CodedDescriptions>" +
         Description("", Coded("p", {S("p1")}) + Coded("q", {S("q1")}), "a") +
         Description("", Coded("p", {S("p2")}) + Coded("q", {S("q2")}), "b") +
         Description("", Coded("p", {S("p1"), S("p2")}), "c") + "</CodedDescriptions>"),
     {"a", "b", "c"},
     {"Spines", "Hairs: absent", "Hairs: present"},
     "++-|--+|*??",
     {}},
    {"DependencyRulesMakeInapplicable",
     Sdd("<Characters>" + Categorical("p", "Leaves", {"present", "absent"}) +
         Categorical("c", "Leaf", {"round", "ovate"}) +
         Categorical("d", "Tip", {"blunt", "sharp"}) +
         "</Characters><CharacterTrees><CharacterTree id=\"t\"><Nodes>"
         "<Node id=\"n1\"><DependencyRules><InapplicableIf><State ref=\"p2\"/></InapplicableIf>"
         "</DependencyRules></Node>"
         "<CharNode><Parent ref=\"n1\"/><Character ref=\"c\"/></CharNode>"
         "<CharNode><DependencyRules><OnlyApplicableIf><State ref=\"c2\"/></OnlyApplicableIf>"
         "</DependencyRules><Character ref=\"d\"/></CharNode>"
         "</Nodes></CharacterTree></CharacterTrees><CodedDescriptions>" +
         Description("", Coded("p", {S("p2")}) + Coded("c", {S("c1")}) + Coded("d", {S("d1")}),
                     "leafless") +
         Description("", Coded("p", {S("p1")}) + Coded("c", {S("c1")}) + Coded("d", {S("d1")}),
                     "round") +
         Description("", Coded("p", {S("p1")}) + Coded("c", {S("c2")}) + Coded("d", {S("d2")}),
                     "ovate") +
         "</CodedDescriptions>"),
     {"leafless", "round", "ovate"},
     {"Leaves", "Leaf: round", "Leaf: ovate", "Tip: blunt", "Tip: sharp"},
     "-????|++-??|+-+-+",
     {"character trees: 1 read for their dependency rules only"}},
    {"MissingReferencesAreReported",
     Sdd(kLeaf + "<CodedDescriptions>" +
         Description("t9", Coded("c", {S("c1"), S("nope")}) + Coded("x", {S("x1")}), "d") +
         "</CodedDescriptions>"),
     {"d"},
     {"Leaf: round", "Leaf: ovate", "Leaf: linear"},
     "+--",
     {"coded description 1: the taxon name \"t9\" does not exist; named by its own label",
      "coded description 1, character \"c\": the state \"nope\" does not exist; ignored",
      "coded description 1: the character \"x\" does not exist; ignored"}},
    {"StateOfAnotherCharacter",
     Sdd("<Characters>" + Categorical("a", "A", {"1", "2"}) + Categorical("b", "B", {"1", "2"}) +
         "</Characters><CodedDescriptions>" + Description("", Coded("a", {S("b1"), S("a2")}), "d") +
         "</CodedDescriptions>"),
     {"d"},
     {"A: 1", "A: 2", "B: 1", "B: 2"},
     "-+??",
     {"character \"a\": the state \"b1\" is not one of its states; ignored"}},
    {"OnlyTheFirstDataset",
     "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\"><Dataset>" + Rep("One") + kLeaf +
         "<CodedDescriptions>" + Description("", "", "first") +
         "</CodedDescriptions></Dataset><Dataset>" + Rep("Two") + "<CodedDescriptions>" +
         Description("", "", "second") + "</CodedDescriptions></Dataset></Datasets>",
     {"first"},
     {"Leaf: round", "Leaf: ovate", "Leaf: linear"},
     "???",
     {"the file holds 2 datasets; the first is imported"}},
    {"SkippedPartsCountedByKind",
     Sdd("<TaxonHierarchies><TaxonHierarchy id=\"h\"/></TaxonHierarchies>" + kLeaf +
         "<CodedDescriptions>" + Description("", "", "d") +
         "</CodedDescriptions><IdentificationKeys><IdentificationKey id=\"k1\"/>"
         "<IdentificationKey id=\"k2\"/></IdentificationKeys><GeographicAreas>"
         "<GeographicArea id=\"g\"/></GeographicAreas>"),
     {"d"},
     {"Leaf: round", "Leaf: ovate", "Leaf: linear"},
     "???",
     {"taxon hierarchies: 1 skipped", "identification keys: 2 skipped",
      "geographic areas: 1 skipped"}},
    {"LabelsTrimmedAndConverted",
     Sdd("<Characters>" +
         Categorical("c", "  Blatt\n  form ",
                     {"rund &amp; flach", "\xC3\xA9lliptic \xE2\x82\xAC", "\xE4\xB8\xAD"}) +
         "</Characters><CodedDescriptions>" + Description("", "", "d") + "</CodedDescriptions>"),
     {"d"},
     {"Blatt form: rund & flach", "Blatt form: \xE9lliptic \x80", "Blatt form: ?"},
     "???",
     {"1 characters have no Windows-1252 form and became \"?\""}},
};

INSTANTIATE_TEST_SUITE_P(Sdd, SddReadTest, ::testing::ValuesIn(kSddCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Quantitative characters become numeric characters: the method's range with Min and Max
// outside it as extremes, Min to Max alone as the range, a Mean alone as one value; N, SD and
// the like are dropped and counted.
TEST(SddImport, QuantitativeCharactersBecomeNumericCharacters) {
    const auto measures = [](const std::vector<std::pair<const char*, const char*>>& list) {
        std::string out = "<Quantitative ref=\"q\">";
        for (const auto& [type, value] : list)
            out += std::string("<Measure type=\"") + type + "\" value=\"" + value + "\"/>";
        return out + "</Quantitative>";
    };
    const std::vector<std::vector<std::pair<const char*, const char*>>> codings = {
        {{"Min", "1"}, {"UMethLower", "2"}, {"UMethUpper", "3.5"}, {"Max", "6"}, {"N", "20"}},
        {{"Min", "2.3"}, {"Max", "7.9"}, {"Mean", "5.1"}, {"SD", "1.3"}},
        {{"Mean", "4"}},
        {{"UMethLower", "2"}, {"UMethUpper", "3"}, {"Min", "2"}},
        {{"Min", "5"}, {"Max", "x"}},
        {}};
    std::string descriptions;
    for (std::size_t d = 0; d < codings.size(); ++d)
        descriptions += Description("", measures(codings[d]), std::to_string(d + 1));
    const ImportedKey key =
        ImportSddBytes(Sdd("<Characters><QuantitativeCharacter id=\"q\">" + Rep("Leaf length") +
                           "<MeasurementUnit><Label role=\"Abbrev\">mm</Label></MeasurementUnit>"
                           "</QuantitativeCharacter></Characters><CodedDescriptions>" +
                           descriptions + "</CodedDescriptions>"));
    ASSERT_EQ(key.numeric.characters.size(), 1u);
    EXPECT_EQ(key.numeric.characters[0].name, "Leaf length");
    EXPECT_EQ(key.numeric.characters[0].unit, "mm");
    std::vector<std::string> values;
    for (const keyformat::NumericValue& value : key.numeric.values[0])
        values.push_back(value.Text());
    EXPECT_EQ(values, (std::vector<std::string>{"(1-)2-3.5(-6)", "2.3-7.9", "4", "2-3", "", ""}));
    EXPECT_TRUE(Reported(key, "coded description 5, character 1: the value \"5-x\" cannot be read"))
        << ReportText(key);
    EXPECT_TRUE(Reported(key, "(N, SD and the like): 2 dropped")) << ReportText(key);
}

TEST(SddImport, TitlePageFromTheDatasetRepresentation) {
    const ImportedKey key = ImportSddBytes(
        "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\"><Dataset><Representation>"
        "<Label xml:lang=\"de\">B\xC3\xA4ume</Label><Label>Trees</Label>"
        "<Detail>of the woods\r\n  (c) 2026 </Detail></Representation></Dataset></Datasets>");
    EXPECT_EQ(key.titleLines, (std::vector<std::string>{"Trees", "of the woods", "  (c) 2026 "}));
}

// Text characters and natural-language descriptions become the taxon's notes file; a local
// JPEG beside the document its picture; what cannot be taken is named.
TEST(SddImport, NotesAndPicturesBecomeCompanionFiles) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("abal.jpg"), "\xFF\xD8\xFF\xE0 jpeg");
    testkeys::WriteFile(dir.file("fake.jpg"), "GIF89a");
    const std::string media =
        "<MediaObjects>"
        "<MediaObject id=\"m1\"><Type>Image</Type><Source href=\"abal.jpg\"/></MediaObject>"
        "<MediaObject id=\"m2\"><Type>Image</Type><Source href=\"http://x.org/a.jpg\"/>"
        "</MediaObject>"
        "<MediaObject id=\"m3\"><Type>Image</Type><Source href=\"fake.jpg\"/></MediaObject>"
        "<MediaObject id=\"m4\"><Type>Image</Type><Source href=\"../abal.jpg\"/></MediaObject>"
        "<MediaObject id=\"m5\"><Type>Sound</Type><Source href=\"abal.jpg\"/></MediaObject>"
        "</MediaObjects>";
    const std::string document = Sdd(
        "<TaxonNames><TaxonName id=\"t1\">" + Rep("Abies alba") +
        "</TaxonName><TaxonName id=\"t2\">" + Rep("Picea abies") +
        "</TaxonName></TaxonNames><Characters>"
        "<TextCharacter id=\"h\">" +
        Rep("Habitat") + "</TextCharacter></Characters><CodedDescriptions>" +
        Description("t1", "<TextChar ref=\"h\"><Content>mountain woods</Content></TextChar>", "1") +
        "<CodedDescription id=\"x\"><Scope><TaxonName ref=\"t2\"/></Scope>"
        "<MediaObject ref=\"m2\"/><MediaObject ref=\"m3\"/><MediaObject ref=\"m4\"/>"
        "<MediaObject ref=\"m5\"/><MediaObject ref=\"m1\"/><MediaObject ref=\"m9\"/>"
        "</CodedDescription></CodedDescriptions>"
        "<NaturalLanguageDescriptions><NaturalLanguageDescription id=\"n\">" +
        Rep("ABAL.TXT") +
        "<Scope><TaxonName ref=\"t1\"/></Scope><NaturalLanguageData><Text>Tall, </Text>"
        "<Text>&#13;\nwith cones.</Text></NaturalLanguageData></NaturalLanguageDescription>"
        "<NaturalLanguageDescription id=\"o\"><Scope><TaxonName ref=\"t7\"/></Scope>"
        "</NaturalLanguageDescription></NaturalLanguageDescriptions>" +
        media);
    const ImportedKey key = ImportSddBytes(document, dir.folder());
    EXPECT_EQ(key.taxa, (std::vector<std::string>{"Abies alba>ABAL.TXT", "Picea abies|ABAL"}));
    ASSERT_EQ(key.companions.size(), 2u);
    EXPECT_EQ(key.companions[0].name, "ABAL.TXT");
    EXPECT_EQ(key.companions[0].bytes, "Habitat: mountain woods\r\n\r\nTall, \r\nwith cones.");
    EXPECT_EQ(key.companions[1].name, "ABAL.JPG");
    EXPECT_EQ(key.companions[1].copyFrom, dir.file("abal.jpg"));
    for (const char* line :
         {"taxon 2: the media object \"http://x.org/a.jpg\" is not a file beside the SDD file",
          "taxon 2: the media object \"fake.jpg\" is not a JPEG file",
          "taxon 2: the media object \"../abal.jpg\" is not a file beside the SDD file",
          "taxon 2: the media object \"abal.jpg\" is not an image",
          "taxon 2: the media object \"m9\" does not exist",
          "natural-language description 2: no coded description of its taxon; skipped"}) {
        EXPECT_TRUE(Reported(key, line)) << line << "\n" << ReportText(key);
    }
}

TEST(SddImport, RecordWithoutRoomKeepsItsName) {
    const std::string name(75, 'a');
    const ImportedKey key = ImportSddBytes(
        Sdd("<Characters><TextCharacter id=\"h\">" + Rep("H") +
            "</TextCharacter></Characters><CodedDescriptions>" +
            Description("", "<TextChar ref=\"h\"><Content>text</Content></TextChar>", name) +
            "</CodedDescriptions>"));
    EXPECT_EQ(key.taxa, std::vector<std::string>{name});
    EXPECT_TRUE(key.companions.empty());
    EXPECT_TRUE(Reported(key, "taxon 1: its record has no room for its notes; left out"));
}

struct BadSddCase {
    const char* name;
    std::string document;
    std::string message;  // what the refusal says, in part
};

class BadSddTest : public ::testing::TestWithParam<BadSddCase> {};

TEST_P(BadSddTest, Refused) {
    const BadSddCase& c = GetParam();
    try {
        ImportSddBytes(c.document);
        FAIL() << "read";
    } catch (const SddError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

const BadSddCase kBadSddCases[] = {
    {"NotXml", "Taxon,leaf\nPoa,+\n", "syntax error"},
    {"Empty", "", "no element found"},
    {"Truncated", kOpen + "<Characters>", "no element found"},
    {"OtherNamespace", "<Datasets xmlns=\"http://example.org/other\"><Dataset/></Datasets>",
     "the document is not SDD: its root element is \"Datasets\" of the namespace "
     "\"http://example.org/other\""},
    {"NoNamespace", "<Datasets><Dataset/></Datasets>", "in no namespace"},
    {"NoDataset", "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\"/>", "holds no dataset"},
    {"BillionLaughs",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n"
     " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
     " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
     " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
     "]>\n<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\"><Dataset><Representation><Label>"
     "&lol3;</Label></Representation></Dataset></Datasets>",
     "declares a document type (DTD)"},
    {"ExternalEntity",
     "<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
     "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\">&x;</Datasets>",
     "declares a document type (DTD)"},
    {"UndeclaredEntity", kOpen + "&x;" + kClose, "undefined entity"},
    {"TooDeep",
     kOpen +
         [] {
             std::string deep;
             for (int i = 0; i < 300; ++i) deep += "<a>";
             return deep;
         }(),
     "nested more than 256 deep"},
};

INSTANTIATE_TEST_SUITE_P(Sdd, BadSddTest, ::testing::ValuesIn(kBadSddCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A stream of `total` bytes made up on the way: `head`, then `each` over and over, then `tail`.
class MadeStream {
public:
    MadeStream(std::string head, std::string each, std::string tail, long long repeats)
        : head_(std::move(head)),
          each_(std::move(each)),
          tail_(std::move(tail)),
          repeats_(repeats) {}
    std::size_t Read(char* buffer, std::size_t size) {
        std::size_t n = 0;
        while (n < size) {
            if (part_.empty()) {
                if (stage_ == 0) {
                    part_ = head_, stage_ = 1;
                } else if (stage_ == 1 && made_ < repeats_) {
                    part_ = each_, ++made_;
                } else if (stage_ == 1) {
                    part_ = tail_, stage_ = 2;
                } else {
                    break;
                }
            }
            const std::size_t take = std::min(size - n, part_.size());
            std::memcpy(buffer + n, part_.data(), take);
            part_.erase(0, take);
            n += take;
            bytes_ += static_cast<long long>(take);
        }
        return n;
    }
    long long bytes() const { return bytes_; }

private:
    std::string head_, each_, tail_, part_;
    long long repeats_, made_ = 0, bytes_ = 0;
    int stage_ = 0;
};

kivoedit::ImportedKey ImportStream(MadeStream& stream) {
    return kivoedit::ImportSdd(
        [&stream](char* buffer, std::size_t size) { return stream.Read(buffer, size); }, "");
}

TEST(SddImport, MillionStateCharacterIsSkippedWithoutKeepingItsStates) {
    MadeStream stream(
        kOpen + "<Characters><CategoricalCharacter id=\"c\">" + Rep("Huge") + "<States>",
        "<StateDefinition id=\"s\"><Representation><Label>s</Label>"
        "</Representation></StateDefinition>",
        "</States></CategoricalCharacter>" + Categorical("k", "Kept", {"a", "b"}) +
            "</Characters><CodedDescriptions>" + Description("", "", "d") + "</CodedDescriptions>" +
            kClose,
        1000000);
    const ImportedKey key = ImportStream(stream);
    EXPECT_EQ(key.states, (std::vector<std::string>{}));
    EXPECT_TRUE(Reported(key,
                         "character 1 \"Huge\": 1,000,000 states, over the editor's limit "
                         "of 10,000 states; skipped"))
        << ReportText(key);
    EXPECT_TRUE(Reported(key, "character 2 \"Kept\": 2 states, over the editor's limit"));
}

// A document of over 100 MB is read as a stream: the key keeps the editor's most taxa, and
// the descriptions past them are counted.
TEST(SddImport, HundredMegabyteDocumentKeepsTheEditorsMostTaxa) {
    const std::string filler(9000, 'x');
    MadeStream stream(kOpen + kLeaf + "<CodedDescriptions>",
                      "<CodedDescription id=\"d\">" + Rep("Taxon") + "<SummaryData>" +
                          Coded("c", {S("c2")}) + "</SummaryData><!-- " + filler +
                          " --></CodedDescription>",
                      "</CodedDescriptions>" + kClose, 11000);
    const ImportedKey key = ImportStream(stream);
    EXPECT_GT(stream.bytes(), 100LL * 1000 * 1000);
    EXPECT_EQ(key.taxa.size(), 10000u);
    EXPECT_EQ(key.Cell(1, 9999), '+');
    EXPECT_TRUE(Reported(key,
                         "coded descriptions 10001 to 11000: over the editor's limit of "
                         "10,000 taxa; skipped"))
        << ReportText(key);
}

TEST(SddImport, FileErrorNamesTheFileAndPlace) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("bad.xml"),
                        "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\">\n"
                        "  <Dataset></Datasets>");
    try {
        kivoedit::ImportSddFile(dir.file("bad.xml"));
        FAIL() << "read";
    } catch (const keyformat::FileError& error) {
        EXPECT_EQ(error.fileName(), dir.file("bad.xml"));
        EXPECT_EQ(error.description(), "not an SDD file: line 2, column 14: mismatched tag");
    }
}

}  // namespace
