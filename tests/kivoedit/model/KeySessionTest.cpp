#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "kivoedit/model/CharacterIndex.h"
#include "kivoedit/model/KeyIndexFile.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/SaveFileSystem.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::KeySession;
using kivoedit::OpenOutcome;
using kivoedit::SaveConsent;
using kivoedit::SaveOutcome;

// Every rename over a target fails, as on a disk that goes away midway.
class FailingReplace : public kivoedit::SaveFileSystem {
public:
    bool Replace(const std::string&, const std::string&) override {
        errno = EIO;
        return false;
    }
};

testkeys::TinyKey Oaks() {
    return {{"Quercus robur", "Quercus petraea", "Quercus ilex"},
            {"leaves lobed", "leaves evergreen"},
            {"++-", "--+"}};
}

// An index whose one button needs more ranges than the index file holds.
kivoedit::KeyIndexFile IndexOverTheLimits(int states) {
    kivoedit::IndexButton button;
    button.text = "All";
    for (int s = 0; s < states; s += 2) button.ranges.push_back({s, s});
    kivoedit::IndexGroupOfButtons group;
    group.caption = "Everything";
    group.buttons.push_back(button);
    kivoedit::CharacterIndex index;
    index.groups.push_back(group);
    return kivoedit::KeyIndexFile::Made(index);
}

// One row: the files on disk, what is done with the session, and what must come of it.
struct SessionCase {
    const char* name;
    // Makes the files in `dir`; returns the path to open, or "" to start with a new key.
    std::function<std::string(const testkeys::TempDir& dir)> files;
    // Acts on the opened (or new) session; returns the outcome's status, named.
    std::function<std::string(KeySession& session, const testkeys::TempDir& dir)> action;
    std::string outcome;
    // The title file that must hold the key afterwards ("" for none), and whether the session
    // still has unsaved changes.
    std::string writtenTitle;
    bool modifiedAfter;
};

std::string Named(OpenOutcome::Status status) {
    switch (status) {
        case OpenOutcome::Status::Opened:
            return "opened";
        case OpenOutcome::Status::IndexWarning:
            return "index warning";
        case OpenOutcome::Status::Refused:
            return "refused";
        case OpenOutcome::Status::LoadFailed:
            return "load failed";
    }
    return "?";
}

std::string Named(SaveOutcome::Status status) {
    switch (status) {
        case SaveOutcome::Status::Saved:
            return "saved";
        case SaveOutcome::Status::Ready:
            return "ready";
        case SaveOutcome::Status::OverEditorLimit:
            return "over the editor's limit";
        case SaveOutcome::Status::IndexOverLimits:
            return "index over the limits";
        case SaveOutcome::Status::ChangedOnDisk:
            return "changed on disk";
    }
    return "?";
}

std::string Oak(const testkeys::TempDir& dir) {
    return testkeys::WriteTinyKey(dir, "oak", Oaks());
}

std::string NoFiles(const testkeys::TempDir&) {
    return "";
}

// " written" when a save that must not write made the title file `name`.
std::string WrittenIfThere(const testkeys::TempDir& dir, const std::string& name) {
    return testkeys::FileSize(dir.file(name)) < 0 ? "" : " written";
}

// Renames the first taxon, so that there is something to save.
void Edit(KeySession& session) {
    session.Document().SetItemText(kivoedit::KeySide::Taxa, 0, "Quercus pubescens");
}

std::string SaveEdited(KeySession& session, const testkeys::TempDir&) {
    Edit(session);
    return Named(session.Save().status);
}

const SessionCase kCases[] = {
    {"FourFilesOpen", Oak,
     [](KeySession& session, const testkeys::TempDir&) {
         return session.IsOpen() && session.BaseName() == "oak" ? "" : "not open";
     },
     "opened", "oak.des", false},
    {"AMissingDataFileIsRefusedWithTheReadersText",
     [](const testkeys::TempDir& dir) {
         const std::string path = Oak(dir);
         std::remove(dir.file("oak.dat").c_str());
         return path;
     },
     nullptr, "refused", "", false},
    {"AShortDataFileFailsToLoadAndLeavesNoKey",
     [](const testkeys::TempDir& dir) {
         const std::string path = Oak(dir);
         testkeys::WriteFile(dir.file("oak.dat"), std::string(40, '+'));
         return path;
     },
     nullptr, "load failed", "", false},
    {"AnUnreadableIndexOpensWithAWarning",
     [](const testkeys::TempDir& dir) {
         const std::string path = Oak(dir);
         testkeys::WriteFile(dir.file("oak.ind"), "not an index\n");
         return path;
     },
     nullptr, "index warning", "oak.des", false},
    {"AnEditedKeySaves", Oak, SaveEdited, "saved", "oak.des", false},
    {"AKeyChangedOnDiskIsNotOverwritten", Oak,
     [](KeySession& session, const testkeys::TempDir& dir) {
         testkeys::WriteTinyKey(dir, "oak", Oaks());  // another program saves it meanwhile
         return SaveEdited(session, dir);
     },
     "changed on disk", "oak.des", true},
    {"AKeyChangedOnDiskIsOverwrittenWhenTheAuthorSays", Oak,
     [](KeySession& session, const testkeys::TempDir& dir) {
         testkeys::WriteTinyKey(dir, "oak", Oaks());
         Edit(session);
         SaveConsent overwrite;
         overwrite.overwriteChanged = true;
         return Named(session.Save(overwrite).status);
     },
     "saved", "oak.des", false},
    {"AKeyOverTheEditorsLimitIsAskedForAndNotWritten", NoFiles,
     [](KeySession& session, const testkeys::TempDir& dir) {
         session.New(10001, 1);
         return Named(session.SaveAs(dir.file("big.des")).status) + WrittenIfThere(dir, "big.des");
     },
     "over the editor's limit", "", true},
    {"AKeyOverTheEditorsLimitIsWrittenOnceAgreed", NoFiles,
     [](KeySession& session, const testkeys::TempDir& dir) {
         session.New(10001, 1);
         SaveConsent agreed;
         agreed.overEditorLimit = true;
         return Named(session.SaveAs(dir.file("big.des"), agreed).status);
     },
     "saved", "big.des", false},
    {"AKeyAtBothProgramsLimitSavesWithoutANotice", NoFiles,
     [](KeySession& session, const testkeys::TempDir& dir) {
         session.New(10000, 1);
         const std::string first = Named(session.SaveAs(dir.file("big.des")).status);
         const std::string second = Named(session.SaveAs(dir.file("big.des")).status);
         return first + ", then " + second;
     },
     "saved, then saved", "big.des", false},
    {"AnIndexOverTheLimitsIsAskedForThenCut",
     [](const testkeys::TempDir& dir) {
         return testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(3, 16));
     },
     [](KeySession& session, const testkeys::TempDir&) {
         session.Document().ResetIndex(IndexOverTheLimits(16));
         Edit(session);
         const std::string first = Named(session.Save().status);
         SaveConsent cut;
         cut.cutIndex = true;
         const std::string second = Named(session.Save(cut).status);
         const bool fits = session.Document().IndexFile().index().LimitProblems().empty();
         return first + ", then " + second + (fits ? "" : " uncut");
     },
     "index over the limits, then saved", "oak.des", false},
    {"AFailedWriteKeepsTheNameAndTheChanges", Oak,
     [](KeySession& session, const testkeys::TempDir& dir) {
         FailingReplace failing;
         session.SetSaveFileSystem(&failing);
         Edit(session);
         std::string said;
         try {
             session.SaveAs(dir.file("pine.des"));
         } catch (const keyformat::FileError&) {
             said = "file error";
         }
         session.SetSaveFileSystem(nullptr);
         return said + (session.BaseName() == "oak" ? "" : " renamed") +
                WrittenIfThere(dir, "pine.des");
     },
     "file error", "", true},
    {"ASaveIntoAMissingFolderNamesItsTitleFileAndKeepsTheName", Oak,
     [](KeySession& session, const testkeys::TempDir& dir) {
         Edit(session);
         std::string said = "saved";
         try {
             session.SaveAs(dir.file("gone/pine.des"));
         } catch (const keyformat::FileError& error) {
             said = error.fileName() == dir.file("gone/pine.des") ? "file error" : error.what();
         }
         return said + (session.BaseName() == "oak" ? "" : " renamed");
     },
     "file error", "oak.des", true},
    {"SaveAsThenSaveFindsTheFilesItWrote", Oak,
     [](KeySession& session, const testkeys::TempDir& dir) {
         Edit(session);
         const std::string first = Named(session.SaveAs(dir.file("pine.des")).status);
         session.Document().SetItemText(kivoedit::KeySide::Taxa, 1, "Quercus cerris");
         return first + ", then " + Named(session.Save().status);
     },
     "saved, then saved", "pine.des", false},
    {"SaveAsGivesTheKeyItsNewName", Oak,
     [](KeySession& session, const testkeys::TempDir& dir) {
         Edit(session);
         const std::string saved = Named(session.SaveAs(dir.file("pine.old.des")).status);
         return saved + " as " + session.BaseName();
     },
     "saved as pine", "pine.des", false},
    {"SaveAsRefusesATargetChangedSinceItsStamp", Oak,
     [](KeySession& session, const testkeys::TempDir& dir) {
         const kivoedit::KeyFileStamp before = KeySession::StampOf(dir.file("pine.des"));
         testkeys::WriteTinyKey(dir, "pine", Oaks());
         kivoedit::SaveConsent asItStands;
         asItStands.checkLimits = false;
         Edit(session);
         return Named(session.SaveAs(dir.file("pine.des"), asItStands, before).status);
     },
     "changed on disk", "oak.des", true},
};

class KeySessionTable : public ::testing::TestWithParam<SessionCase> {};

TEST_P(KeySessionTable, FilesAndActionGiveTheOutcome) {
    const SessionCase& c = GetParam();
    testkeys::TempDir dir;
    const std::string path = c.files(dir);
    KeySession session;
    std::string outcome;
    if (!path.empty()) {
        const OpenOutcome opened = session.Open(path);
        outcome = Named(opened.status);
        EXPECT_EQ(opened.KeyOpened(), session.IsOpen());
        const bool says = opened.status == OpenOutcome::Status::Refused ||
                          opened.status == OpenOutcome::Status::IndexWarning;
        EXPECT_EQ(!opened.text.empty(), says);
        EXPECT_EQ(opened.loadError.has_value(), opened.status == OpenOutcome::Status::LoadFailed);
        EXPECT_EQ(session.Document().TaxonCount() > 0, opened.KeyOpened());
    }
    if (c.action) {
        const std::string said = c.action(session, dir);
        outcome = said.empty() ? outcome : said;
    }
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(session.Document().Modified(), c.modifiedAfter);
    if (!c.writtenTitle.empty()) {
        EXPECT_GT(testkeys::FileSize(dir.file(c.writtenTitle)), -1);
        EXPECT_EQ(session.FileNamed(".des"), dir.folder() + c.writtenTitle);
    }
}

// Nothing is written by a save that was refused or failed: the folder keeps what it had.
TEST(KeySession, ARefusedOrFailedSaveWritesNothing) {
    testkeys::TempDir dir;
    KeySession session;
    ASSERT_TRUE(session.Open(Oak(dir)).KeyOpened());
    const std::string taxa = testkeys::ReadFile(dir.file("oak.tax"));
    testkeys::WriteTinyKey(dir, "oak", Oaks());
    Edit(session);
    EXPECT_EQ(session.Save().status, SaveOutcome::Status::ChangedOnDisk);
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.tax")), taxa);
    FailingReplace failing;
    session.SetSaveFileSystem(&failing);
    SaveConsent overwrite;
    overwrite.overwriteChanged = true;
    EXPECT_THROW(session.Save(overwrite), keyformat::FileError);
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.tax")), taxa);
    session.SetSaveFileSystem(nullptr);
    EXPECT_EQ(session.Save(overwrite).status, SaveOutcome::Status::Saved);
    EXPECT_NE(testkeys::ReadFile(dir.file("oak.tax")), taxa);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeySessionTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SessionCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
