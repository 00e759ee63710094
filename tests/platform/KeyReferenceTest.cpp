#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/KeyReference.h"
#include "tests/support/TestKeys.h"

namespace {

TEST(KeyReferenceTest, ResolvesInsideTheFolderWhateverTheCase) {
    testkeys::TempDir outside;
    testkeys::WriteFile(outside.file("secret.txt"), "x");
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("abco.jpg"), "x");
    testkeys::WriteFile(dir.file("Notes.TXT"), "x");
    ::mkdir(dir.file("pics").c_str(), 0700);
    testkeys::WriteFile(dir.file("pics/Fir.txt"), "x");
    struct {
        std::string reference;
        std::optional<std::string> found;
    } cases[] = {
        {"ABCO.JPG", dir.file("abco.jpg")},
        {"notes.txt", dir.file("Notes.TXT")},
        {"PICS/FIR.TXT", dir.file("pics/Fir.txt")},
        {"./abco.jpg", dir.file("abco.jpg")},
        {"missing.txt", std::nullopt},
        {"", std::nullopt},
        {"../secret.txt", std::nullopt},
        {"pics/../../secret.txt", std::nullopt},
        {"pics/..", std::nullopt},
        {outside.file("secret.txt"), std::nullopt},
        {"/etc/passwd", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyref::Resolve(dir.path(), c.reference), c.found) << c.reference;
}

TEST(KeyReferenceTest, FileNamesOfPictures) {
    EXPECT_EQ(keyref::ImageFileName("abal-x1"), "ABAL-X1.JPG");
    EXPECT_EQ(keyref::ImageFileName("\xe9t\xe9"), "\xe9T\xe9.JPG");  // only a to z are raised
    EXPECT_EQ(keyref::NumberedFileName("abal", 1, ".GIF", false), "abal01.GIF");
    EXPECT_EQ(keyref::NumberedFileName("abal", 12, ".GIF", false), "abal12.GIF");
    EXPECT_EQ(keyref::NumberedFileName("abal", 3, ".JPG", true), "ABAL03.JPG");
}

}  // namespace
