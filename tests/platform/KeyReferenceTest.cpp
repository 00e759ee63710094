#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(KeyReferenceTest, LinksAreFollowedAndMustStayInsideTheFolder) {
    testkeys::TempDir outside;
    testkeys::WriteFile(outside.file("shadow"), "secret");
    ::mkdir(outside.file("pics").c_str(), 0700);
    testkeys::WriteFile(outside.file("pics/abco.jpg"), "x");
    testkeys::TempDir dir;
    ::mkdir(dir.file("key").c_str(), 0700);
    const std::string key = dir.file("key");
    testkeys::WriteFile(key + "/abco.txt", "x");
    ::mkdir((key + "/pics").c_str(), 0700);
    const struct {
        const char* link;    // made inside the key's folder
        std::string target;  // where it points
    } links[] = {
        {"LINK.TXT", outside.file("shadow")},
        {"zero.txt", "/dev/zero"},
        {"outpics", outside.path()},
        {"up.txt", "../../" + outside.path().substr(outside.path().rfind('/') + 1) + "/shadow"},
        {"same.txt", "abco.txt"},
        {"pics/deep.txt", "../abco.txt"},
        {"dangling.txt", "nothing-here"}};
    for (const auto& l : links)
        ASSERT_EQ(::symlink(l.target.c_str(), (key + "/" + l.link).c_str()), 0) << l.link;
    // The key's folder reached through a link of its own is still the key's folder.
    ASSERT_EQ(::symlink(key.c_str(), dir.file("keylink").c_str()), 0);
    using keyref::Lookup;
    const struct {
        std::string folder, reference;
        Lookup status;
    } cases[] = {
        {key, "link.txt", Lookup::Outside},
        {key, "ZERO.TXT", Lookup::Outside},
        {key, "outpics/pics/abco.jpg", Lookup::Outside},
        {key, "up.txt", Lookup::Outside},
        {key, "same.txt", Lookup::Found},
        {key, "pics/deep.txt", Lookup::Found},
        {key, "dangling.txt", Lookup::Missing},
        {key, "/etc/passwd", Lookup::Outside},
        {key, "../key/abco.txt", Lookup::Outside},
        {key, "missing.txt", Lookup::Missing},
        {dir.file("keylink"), "abco.txt", Lookup::Found},
        {dir.file("keylink"), "link.txt", Lookup::Outside},
    };
    for (const auto& c : cases) {
        const keyref::Located located = keyref::Locate(c.folder, c.reference);
        EXPECT_EQ(located.status, c.status) << c.folder << " " << c.reference;
        EXPECT_EQ(keyref::Resolve(c.folder, c.reference).has_value(), c.status == Lookup::Found)
            << c.reference;
    }
}

TEST(KeyReferenceTest, FileNamesOfPictures) {
    EXPECT_EQ(keyref::ImageFileName("abal-x1"), "ABAL-X1.JPG");
    EXPECT_EQ(keyref::ImageFileName("\xe9t\xe9"), "\xe9T\xe9.JPG");  // only a to z are raised
    EXPECT_EQ(keyref::NumberedFileName("abal", 1, ".GIF", false), "abal01.GIF");
    EXPECT_EQ(keyref::NumberedFileName("abal", 12, ".GIF", false), "abal12.GIF");
    EXPECT_EQ(keyref::NumberedFileName("abal", 3, ".JPG", true), "ABAL03.JPG");
}

}  // namespace
