#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeySaveFiles.h"
#include "kivoedit/model/KeySaveLock.h"
#include "kivoedit/model/KeySession.h"
#include "tests/kivoedit/model/HeldKey.h"
#include "tests/support/TestKeys.h"

namespace {

using keyformat::KeyContent;
using kivoedit::KeyFileBytes;
using testkeys::ReadFile;
using testkeys::TempDir;

// A key whose every text and cell tells which save wrote it.
keyformat::KeyContent Signed(char mark, int taxa, int states) {
    keyformat::KeyContent key;
    key.titleLines = {std::string("Written by save ") + mark};
    for (int t = 0; t < taxa; ++t) key.taxa.push_back(std::string(1, mark) + std::to_string(t));
    for (int s = 0; s < states; ++s)
        key.states.push_back(std::string(1, mark) + "s" + std::to_string(s));
    const char code = mark == 'A' ? '+' : '-';
    key.cell = [code](int, int) { return code; };
    return key;
}

KeyFileBytes OnDisk(const TempDir& dir) {
    return {ReadFile(dir.file("oak.des")), ReadFile(dir.file("oak.tax")),
            ReadFile(dir.file("oak.chr")), ReadFile(dir.file("oak.dat"))};
}

bool SameFiles(const KeyFileBytes& a, const KeyFileBytes& b) {
    return a.title == b.title && a.taxon == b.taxon && a.state == b.state && a.data == b.data;
}

std::set<std::string> Names(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// Renames take a moment of uneven length, as on a busy disk, and flushing takes none, so that
// two saves without a lock interleave their renames most times.
class SlowRenames : public kivoedit::SaveFileSystem {
public:
    int Sync(int) override { return 0; }
    bool Replace(const std::string& source, const std::string& target) override {
        thread_local std::minstd_rand pace(
            static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id())));
        std::this_thread::sleep_for(std::chrono::microseconds(pace() % 2000));
        return SaveFileSystem::Replace(source, target);
    }
};

// The session's save of `key` as the key "oak" of `dir`, refused unless the files there are
// still as `asItWas` says (when given).
kivoedit::SaveOutcome SaveAsOak(
    const TempDir& dir, const keyformat::KeyContent& key,
    const std::optional<kivoedit::KeyFileStamp>& asItWas = {},
    kivoedit::SaveFileSystem* fileSystem = nullptr,
    int lockWaitMilliseconds = kivoedit::KeySaveLock::kDefaultWaitMilliseconds) {
    kivoedit::KeySession session;
    heldkey::Hold(session, key);
    session.SetSaveFileSystem(fileSystem);
    session.SetLockWait(lockWaitMilliseconds);
    return session.SaveAs(dir.file("oak.des"), heldkey::AsItStands(), asItWas);
}

kivoedit::KeyFileStamp StampOfOak(const TempDir& dir) {
    return kivoedit::KeySession::StampOf(dir.file("oak.des"));
}

// Two threads that wait at the gate and start their save at the same moment.
struct Outcome {
    bool saved = false;
    bool toldChanged = false;
};

Outcome SaveAtTheGate(const TempDir& dir, const keyformat::KeyContent& key,
                      const std::optional<kivoedit::KeyFileStamp>& asItWas,
                      std::atomic<int>& gate) {
    static SlowRenames slow;
    gate.fetch_sub(1);
    while (gate.load() > 0) {
    }
    const kivoedit::SaveOutcome::Status status = SaveAsOak(dir, key, asItWas, &slow).status;
    Outcome outcome;
    outcome.saved = status == kivoedit::SaveOutcome::Status::Saved;
    outcome.toldChanged = status == kivoedit::SaveOutcome::Status::ChangedOnDisk;
    return outcome;
}

TEST(KeySaveLockTest, TwoSavesReleasedTogetherLeaveTheKeyWhollyOneOrTheOther) {
    const keyformat::KeyContent a = Signed('A', 45, 6), b = Signed('B', 45, 6);
    const KeyFileBytes bytesA = kivoedit::BuildKeyFiles(a), bytesB = kivoedit::BuildKeyFiles(b);
    const struct {
        const char* name;
        bool stampAtOpening;  // both editors opened the key before either saved
    } cases[] = {{"two saves without a stamp: both write, one after the other", false},
                 {"two editors of one opening: the second is told the key changed", true}};
    for (const auto& c : cases) {
        int winsA = 0, winsB = 0;
        for (int round = 0; round < 120; ++round) {
            TempDir dir;
            testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(45, 6));
            std::optional<kivoedit::KeyFileStamp> asItWas;
            if (c.stampAtOpening) asItWas = StampOfOak(dir);
            std::atomic<int> gate{2};
            Outcome outcomeB;
            std::thread other([&] { outcomeB = SaveAtTheGate(dir, b, asItWas, gate); });
            const Outcome outcomeA = SaveAtTheGate(dir, a, asItWas, gate);
            other.join();

            const KeyFileBytes now = OnDisk(dir);
            const bool wholeA = SameFiles(now, bytesA), wholeB = SameFiles(now, bytesB);
            ASSERT_TRUE(wholeA || wholeB) << c.name << ", round " << round << ": a mixed key";
            winsA += wholeA;
            winsB += wholeB;
            EXPECT_EQ(Names(dir),
                      (std::set<std::string>{"oak.chr", "oak.dat", "oak.des", "oak.tax"}))
                << c.name << ": something was left beside the key";
            if (c.stampAtOpening) {
                EXPECT_NE(outcomeA.saved, outcomeB.saved) << c.name << ", round " << round;
                EXPECT_NE(outcomeA.toldChanged, outcomeB.toldChanged) << c.name;
                EXPECT_EQ(wholeA, outcomeA.saved)
                    << c.name << ": the key is the one that was saved";
            } else {
                EXPECT_TRUE(outcomeA.saved && outcomeB.saved) << c.name;
            }
        }
        std::printf("%s: key A %d times, key B %d times\n", c.name, winsA, winsB);
    }
}

TEST(KeySaveLockTest, ASaveThatCannotHaveTheLockWaitsThenFailsAndChangesNothing) {
    const struct {
        const char* name;
        const char* heldAs;  // the base name under which another save holds the lock
        int releaseAfterMs;  // -1: held until the save has given up
        bool saved;
    } cases[] = {{"held throughout: the save gives up", "oak", -1, false},
                 {"held under the name in capitals: the same key", "OAK", -1, false},
                 {"another key's lock does not stop it", "fir", -1, true},
                 {"let go while the save waits: it goes ahead", "oak", 40, true}};
    const keyformat::KeyContent key = Signed('A', 3, 2);
    for (const auto& c : cases) {
        TempDir dir;
        testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(3, 2));
        const KeyFileBytes before = OnDisk(dir);
        const int lockWait = c.releaseAfterMs < 0 ? 60 : 3000;
        std::optional<kivoedit::KeySaveLock> held;
        held.emplace(dir.path(), c.heldAs, dir.file("oak.des"));
        std::thread release([&] {
            if (c.releaseAfterMs < 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(c.releaseAfterMs));
            held.reset();
        });
        try {
            EXPECT_EQ(SaveAsOak(dir, key, std::nullopt, nullptr, lockWait).status,
                      kivoedit::SaveOutcome::Status::Saved)
                << c.name;
            EXPECT_TRUE(c.saved) << c.name << ": saved while another save held the key";
            EXPECT_TRUE(SameFiles(OnDisk(dir), kivoedit::BuildKeyFiles(key))) << c.name;
        } catch (const keyformat::FileError& error) {
            EXPECT_FALSE(c.saved) << c.name << ": " << error.what();
            EXPECT_EQ(error.fileName(), dir.file("oak.des")) << c.name;
            EXPECT_EQ(error.description(), kivoedit::kKeyBusyDescription) << c.name;
            EXPECT_TRUE(SameFiles(OnDisk(dir), before)) << c.name;
        }
        release.join();
        held.reset();
        EXPECT_EQ(Names(dir), (std::set<std::string>{"oak.chr", "oak.dat", "oak.des", "oak.tax"}))
            << c.name << ": the lock file is removed when it is let go";
    }
}

// The number of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(KeySaveLockTest, ASaveRemovesWhatSavesKilledMidwayLeftOfItsKey) {
    const std::string dead = std::to_string(EndedProcess());
    const std::string alive = std::to_string(::getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".oak.tax.kivo-new-" + dead + "-3", true},
        {".oak.des.kivo-old-" + dead + "-1", true},
        {".OAK.DAT.kivo-new-" + dead + "-12", true},   // the key's files in another case
        {".oak.chr.kivo-new-" + alive + "-1", false},  // a save under way in a live process
        {".fir.tax.kivo-new-" + dead + "-1", false},   // another key's
        {".oak.txt.kivo-new-" + dead + "-1", false},   // not a key file
        {"oak.tax.kivo-new-" + dead + "-1", false},    // not hidden: not a save's
        {".oak.tax.kivo-new-x" + dead + "-1", false},
        {".oak.tax.kivo-new-" + dead + "-", false},
        {".oak.tax.kivo-lock", false},
    };
    TempDir dir;
    testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(3, 2));
    for (const auto& c : cases) testkeys::WriteFile(dir.file(c.name), std::string(4096, 'x'));
    SaveAsOak(dir, Signed('A', 3, 2));
    const std::set<std::string> names = Names(dir);
    for (const auto& c : cases) EXPECT_EQ(names.count(c.name) == 0, c.removed) << c.name;
    EXPECT_TRUE(SameFiles(OnDisk(dir), kivoedit::BuildKeyFiles(Signed('A', 3, 2))));
}

// Another program writes the data file over in place with bytes of the same length; its time
// is set a second on, as the clock would have moved on a disk with coarse file times.
void RewriteDataInPlace(const TempDir& dir) {
    const std::string path = dir.file("oak.dat");
    testkeys::WriteFile(path, std::string(ReadFile(path).size(), '-'));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    struct timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec += 1;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(KeySaveLockTest, AStampTellsEveryChangeToTheKeysFiles) {
    const struct {
        const char* name;
        void (*change)(const TempDir&);
        bool changed;
    } cases[] = {
        {"nothing done", [](const TempDir&) {}, false},
        {"the key only read", [](const TempDir& d) { ReadFile(d.file("oak.dat")); }, false},
        {"another file of the folder written",
         [](const TempDir& d) { testkeys::WriteFile(d.file("notes.txt"), "x"); }, false},
        {"another save of the key", [](const TempDir& d) { SaveAsOak(d, Signed('B', 3, 2)); },
         true},
        {"the data file rewritten in place, same size", RewriteDataInPlace, true},
        {"the state file removed", [](const TempDir& d) { ::unlink(d.file("oak.chr").c_str()); },
         true},
        {"an index added", [](const TempDir& d) { testkeys::WriteFile(d.file("OAK.IND"), "1\n"); },
         true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(3, 2));
        const kivoedit::KeyFileStamp opened = StampOfOak(dir);
        c.change(dir);
        EXPECT_EQ(StampOfOak(dir) != opened, c.changed) << c.name;
        kivoedit::KeySession session;
        heldkey::Hold(session, Signed('A', 3, 2));
        const auto names = Names(dir);
        const KeyFileBytes before = OnDisk(dir);
        const kivoedit::SaveOutcome saved =
            session.SaveAs(dir.file("oak.des"), heldkey::AsItStands(), opened);
        if (c.changed) {
            EXPECT_EQ(saved.status, kivoedit::SaveOutcome::Status::ChangedOnDisk) << c.name;
            EXPECT_EQ(saved.text, "The key oak has changed on disk since it was opened.");
            EXPECT_EQ(Names(dir), names) << c.name << ": nothing is written";
            EXPECT_TRUE(SameFiles(OnDisk(dir), before)) << c.name;
            EXPECT_TRUE(session.Document().Modified()) << c.name;
        } else {
            EXPECT_EQ(saved.status, kivoedit::SaveOutcome::Status::Saved) << c.name;
            // The stamp of what was written is the one the next save is checked against.
            EXPECT_EQ(session.Save().status, kivoedit::SaveOutcome::Status::Saved)
                << c.name << ": the next save finds the files as it wrote them";
        }
    }
}

}  // namespace

// Something else in the lock file's place is named for what it is, and nothing is written.
TEST(KeySaveLockTest, ALockFileThatIsALinkOrAFolderIsNamedForWhatItIs) {
    const struct {
        const char* name;
        void (*place)(const std::string& lock);
        const char* what;
    } cases[] = {
        {"a link to nowhere",
         [](const std::string& lock) { ASSERT_EQ(::symlink("/nowhere", lock.c_str()), 0); },
         "a symbolic link"},
        {"a link to a file",
         [](const std::string& lock) {
             testkeys::WriteFile(lock + ".target", "");
             ASSERT_EQ(::symlink((lock + ".target").c_str(), lock.c_str()), 0);
         },
         "a symbolic link"},
        {"a folder", [](const std::string& lock) { ASSERT_EQ(::mkdir(lock.c_str(), 0755), 0); },
         "a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(3, 2));
        const KeyFileBytes before = OnDisk(dir);
        const std::string lock = kivoedit::KeySaveLock::LockPath(dir.path(), "oak");
        c.place(lock);
        try {
            SaveAsOak(dir, Signed('A', 3, 2));
            ADD_FAILURE() << "saved";
        } catch (const keyformat::FileError& error) {
            EXPECT_EQ(error.fileName(), lock);
            EXPECT_EQ(error.description(), std::string("the save's lock file is ") + c.what +
                                               ", which a save never uses; nothing was written "
                                               "(remove it and save again)");
        }
        EXPECT_TRUE(SameFiles(OnDisk(dir), before));
    }
}
