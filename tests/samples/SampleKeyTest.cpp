// The sample key in samples/ opened the way KivoWin opens it: through the key store and the
// index reader, with every companion file it names looked up beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "keyformat/IndexFile.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/Text.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "tests/support/TestKeys.h"

namespace {

const std::string kFolder = std::string(KIVO_SAMPLES_DIR) + "/";
const std::string kKeyName = "TREES";

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The file of that name in the samples folder, in whatever letter case it was written.
bool SampleFileExists(const std::string& name) {
    return !name.empty() && platform::FileExists(kFolder + name);
}

std::string SampleFile(const std::string& name) {
    return testkeys::ReadFile(platform::ResolveCase(kFolder + name));
}

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

class SampleKey : public ::testing::Test {
protected:
    void SetUp() override {
        Util::SetKeyName(kKeyName);
        ASSERT_TRUE(Util::ChangeToDirectory(kFolder));
        Util::KeyFileCheck check = Util::CheckKeyFiles(kFolder);
        ASSERT_EQ(check.missing, 0u) << check.message;
        ASSERT_EQ(Util::OpenKeyFiles(), Util::OpenResult::Opened);
    }
    void TearDown() override {
        Util::CloseKeyFiles();
        Util::ClearKeyNames();
    }

    std::vector<keyformat::TaxonParts> Taxa() {
        std::vector<keyformat::TaxonParts> taxa;
        for (int t = 0; t < Util::TaxonCount(); ++t) {
            taxa.push_back(keyformat::SplitTaxonText(Util::ReadTaxonText(t)));
        }
        return taxa;
    }

    keyformat::IndexDefinition Index() {
        EXPECT_FALSE(Util::IndexFileName().empty());
        return keyformat::ReadIndexFile(platform::ResolveCase(kFolder + Util::IndexFileName()),
                                        Util::StateCount());
    }

    testkeys::CurrentDirectoryGuard directoryGuard_;
};

TEST_F(SampleKey, HasTheSizeOfASmallFloraInTheLongNameLayout) {
    EXPECT_TRUE(Util::LongNames());
    EXPECT_GE(Util::TaxonCount(), 30);
    EXPECT_LE(Util::TaxonCount(), 40);
    EXPECT_GE(Util::StateCount(), 80);
    EXPECT_LE(Util::StateCount(), 150);
    // Nothing beyond the records: the taxon file ends with exactly one end-marker record and
    // the data file holds exactly R records per state.
    const std::string taxa = SampleFile(Util::TaxonFileName());
    EXPECT_EQ(taxa.size(), static_cast<std::size_t>(Util::TaxonCount() + 1) * 80);
    EXPECT_EQ(taxa.substr(taxa.size() - 80), std::string(80, '$'));
    EXPECT_EQ(SampleFile(Util::StateFileName()).size(),
              static_cast<std::size_t>(Util::StateCount()) * 80);
    EXPECT_EQ(SampleFile(Util::DataFileName()).size(),
              static_cast<std::size_t>(Util::StateCount() * Util::RecordsPerState()) * 40);
}

TEST_F(SampleKey, EveryTaxonAndStateHasATextAndEveryTaxonBothNames) {
    for (const keyformat::TaxonParts& taxon : Taxa()) {
        EXPECT_FALSE(taxon.scientific.empty());
        EXPECT_TRUE(taxon.hasCommon && !taxon.common.empty()) << taxon.scientific;
    }
    for (int s = 0; s < Util::StateCount(); ++s) {
        EXPECT_FALSE(Util::ReadStateText(s).empty()) << "state " << s + 1;
    }
}

TEST_F(SampleKey, EveryDataByteIsACodeAndTheFillerIsSpaces) {
    const std::string data = SampleFile(Util::DataFileName());
    const int perState = Util::RecordsPerState();
    for (int s = 0; s < Util::StateCount(); ++s) {
        for (int k = 0; k < perState; ++k) {
            for (int i = 0; i < keyformat::kDataRecordSize; ++i) {
                const char byte = data[static_cast<std::size_t>((s * perState + k) * 40 + i)];
                const int taxon = k * 40 + i;
                if (taxon < Util::TaxonCount()) {
                    EXPECT_TRUE(keyformat::IsCodeByte(byte))
                        << "state " << s + 1 << ", taxon " << taxon + 1 << ": '" << byte << "'";
                } else {
                    EXPECT_EQ(byte, ' ') << "filler of state " << s + 1;
                }
            }
        }
    }
}

TEST_F(SampleKey, EveryTaxonCanBeToldFromEveryOtherByOneState) {
    const int taxa = Util::TaxonCount();
    std::vector<std::vector<Util::TCellCode>> cells(static_cast<std::size_t>(taxa));
    for (int s = 0; s < Util::StateCount(); ++s) {
        for (int t = 0; t < taxa; ++t)
            cells[static_cast<std::size_t>(t)].push_back(Util::GetCell(s, t));
    }
    const auto names = Taxa();
    for (int a = 0; a < taxa; ++a) {
        for (int b = a + 1; b < taxa; ++b) {
            bool apart = false;
            for (int s = 0; s < Util::StateCount() && !apart; ++s) {
                const auto x = cells[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)];
                const auto y = cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(s)];
                apart = (x == Util::ccPresent && y == Util::ccAbsent) ||
                        (x == Util::ccAbsent && y == Util::ccPresent);
            }
            EXPECT_TRUE(apart) << names[static_cast<std::size_t>(a)].scientific << " and "
                               << names[static_cast<std::size_t>(b)].scientific;
        }
    }
}

TEST_F(SampleKey, EveryStateIsPresentInSomeTaxonAndAbsentInAnother) {
    // A state that all taxa share, or none shows, can never narrow an identification.
    for (int s = 0; s < Util::StateCount(); ++s) {
        bool present = false, absent = false;
        for (int t = 0; t < Util::TaxonCount(); ++t) {
            present = present || Util::GetCell(s, t) == Util::ccPresent;
            absent = absent || Util::GetCell(s, t) == Util::ccAbsent;
        }
        EXPECT_TRUE(present && absent) << Util::ReadStateText(s);
    }
}

TEST_F(SampleKey, NotesAndPicturesOfTheTaxaExist) {
    int notes = 0, pictures = 0, seriesPictures = 0;
    for (const keyformat::TaxonParts& taxon : Taxa()) {
        if (taxon.hasNotes) {
            ++notes;
            ASSERT_TRUE(SampleFileExists(taxon.notes)) << taxon.notes;
            const std::string text = SampleFile(taxon.notes);
            EXPECT_GT(text.size(), 80u) << taxon.notes;
            EXPECT_EQ(text.find('\0'), std::string::npos) << taxon.notes;
        }
        if (taxon.hasImage) {
            ++pictures;
            const std::string jpeg = UpperCase(taxon.image) + ".JPG";
            ASSERT_TRUE(SampleFileExists(jpeg)) << jpeg;
            EXPECT_EQ(SampleFile(jpeg).substr(0, 3), "\xFF\xD8\xFF") << jpeg;
            // A GIF series runs from 01 without gaps: nothing after the first missing number.
            int number = 1;
            while (SampleFileExists(taxon.image + TwoDigits(number) + ".GIF")) {
                EXPECT_EQ(SampleFile(taxon.image + TwoDigits(number) + ".GIF").substr(0, 4),
                          "GIF8");
                ++number;
            }
            seriesPictures += number - 1;
            EXPECT_FALSE(SampleFileExists(taxon.image + TwoDigits(number + 1) + ".GIF"))
                << taxon.image << " series has a gap at " << number;
        }
    }
    EXPECT_GE(notes, Util::TaxonCount() / 2);
    EXPECT_GE(pictures, 5);
    EXPECT_GE(seriesPictures, 2);
}

TEST_F(SampleKey, IndexGroupsEveryStateWithoutProblems) {
    const keyformat::IndexDefinition index = Index();
    EXPECT_TRUE(index.complete);
    EXPECT_TRUE(index.problems.empty()) << index.problems.front();
    EXPECT_GE(index.groups.size(), 4u);
    std::vector<bool> listed(static_cast<std::size_t>(Util::StateCount()), false);
    int withImage = 0;
    for (const keyformat::IndexEntry& entry : index.entries) {
        ASSERT_FALSE(entry.ranges.empty()) << index.CaptionOf(entry);
        for (const keyformat::IndexRange& range : entry.ranges) {
            EXPECT_GE(range.first, 0) << index.CaptionOf(entry);
            EXPECT_LE(range.first, range.last) << index.CaptionOf(entry);
            EXPECT_LT(range.last, Util::StateCount()) << index.CaptionOf(entry);
            for (int s = std::max(range.first, 0);
                 s <= std::min(range.last, Util::StateCount() - 1); ++s) {
                listed[static_cast<std::size_t>(s)] = true;
            }
        }
        if (entry.hasImage) {
            ++withImage;
            EXPECT_TRUE(SampleFileExists(UpperCase(entry.image) + ".JPG")) << entry.image;
        }
    }
    EXPECT_GE(withImage, 2);
    for (int s = 0; s < Util::StateCount(); ++s) {
        EXPECT_TRUE(listed[static_cast<std::size_t>(s)]) << Util::ReadStateText(s);
    }
}

TEST_F(SampleKey, TitlePageFitsThePanelAndCreditsTheProject) {
    const std::vector<std::string> lines = keyformat::SplitLines(SampleFile(Util::TitleFileName()));
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(lines.front().empty());
    EXPECT_LE(lines.size(), 23u);  // keeps the full line step on the title panel
    bool credits = false;
    for (const std::string& line : lines)
        credits = credits || line.find("KIVO") != std::string::npos;
    EXPECT_TRUE(credits);
}

}  // namespace
