// Saves of one key by separate kivokey processes: released together, and killed in the middle.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "keyformat/KeyFiles.h"
#include "tests/support/TestKeys.h"
#include "tests/tools/KivokeyRun.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

using testkeys::ReadFile;
using testkeys::TempDir;

// The four files of the key `name` in `folder`, as bytes.
std::vector<std::string> KeyBytes(const std::string& folder, const std::string& name) {
    std::vector<std::string> bytes;
    for (const char* extension : {".des", ".tax", ".chr", ".dat"})
        bytes.push_back(ReadFile(folder + "/" + name + extension));
    return bytes;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    return names;
}

// A generated key "fir" of `taxa` x `states` in the new folder `name` of `dir`; its title file.
std::string GeneratedFir(const TempDir& dir, const std::string& name, int taxa, int states,
                         std::uint32_t seed = 1) {
    ::mkdir(dir.file(name).c_str(), 0755);
    keygen::KeySpec spec;
    spec.taxa = taxa;
    spec.states = states;
    spec.seed = seed;
    keygen::GenerateKey(dir.file(name), "fir", spec);
    return dir.file(name + "/fir.des");
}

// Entries beside the key that a save leaves while it runs: temporaries, kept old files, the lock.
std::vector<std::string> SaveLeftovers(const std::string& folder) {
    std::vector<std::string> left;
    for (const std::string& name : Entries(folder))
        if (name.find(".kivo-") != std::string::npos) left.push_back(name);
    return left;
}

// A kivokey process held at a gate (a pipe): it runs `args` once the parent closes the pipe's
// write end, with its error output in `errorFile`. No gate (-1, -1): it runs at once.
pid_t StartAtGate(const int (&gate)[2], const std::vector<std::string>& args,
                  const std::string& errorFile) {
    std::vector<std::string> words = {KIVO_KIVOKEY_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child != 0) return child;
    // Only calls that are safe after fork from here on.
    const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_WRONLY);
    if (err < 0 || null < 0) ::_exit(120);
    ::dup2(err, 2);
    ::dup2(null, 1);
    char byte = 0;
    if (gate[0] >= 0) {
        ::close(gate[1]);  // else the gate would never open: this process would hold it too
        while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(gate[0]);
    }
    ::execv(argv[0], argv.data());
    ::_exit(121);
}

int ExitStatus(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What the resave of `source` writes: the same command once, into a folder of its own.
std::vector<std::string> ResavedBytes(const TempDir& dir, const std::string& source,
                                      const std::string& name) {
    const std::string folder = dir.file("expected-" + name);
    ::mkdir(folder.c_str(), 0755);
    const KivokeyRun run = RunKivokey({"resave", source, folder + "/oak.des"});
    EXPECT_EQ(run.status, 0) << run.err;
    return KeyBytes(folder, "oak");
}

constexpr int kNoGate[2] = {-1, -1};

}  // namespace

// Two kivokey resave processes released together, many times, against one key: the key ends
// wholly one or the other, and a save that lost says why and wrote nothing.
TEST(SaveProcessTest, TwoResavesReleasedTogetherLeaveTheKeyWhollyOneOrTheOther) {
    TempDir dir;
    ::mkdir(dir.file("target").c_str(), 0755);
    const std::string sourceA = GeneratedFir(dir, "a", 300, 200);
    const std::string sourceB = GeneratedFir(dir, "b", 300, 200, 2);
    const std::vector<std::string> bytesA = ResavedBytes(dir, sourceA, "a");
    const std::vector<std::string> bytesB = ResavedBytes(dir, sourceB, "b");
    ASSERT_NE(bytesA, bytesB);
    const std::string target = dir.file("target");

    int winsA = 0, winsB = 0, lost = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        testkeys::WriteTinyKey(dir, "target/oak", testkeys::UniformKey(3, 2));
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        const pid_t a =
            StartAtGate(gate, {"resave", sourceA, target + "/oak.des"}, dir.file("a.err"));
        const pid_t b =
            StartAtGate(gate, {"resave", sourceB, target + "/oak.des"}, dir.file("b.err"));
        ::close(gate[0]);
        ::close(gate[1]);  // both go
        const int statusA = ExitStatus(a), statusB = ExitStatus(b);

        const std::vector<std::string> now = KeyBytes(target, "oak");
        const bool wholeA = now == bytesA, wholeB = now == bytesB;
        ASSERT_TRUE(wholeA || wholeB) << "round " << round << ": a mixed key";
        winsA += wholeA;
        winsB += wholeB;
        EXPECT_TRUE(SaveLeftovers(target).empty())
            << "round " << round << ": " << SaveLeftovers(target).front();
        EXPECT_TRUE(statusA == 0 || statusB == 0) << "round " << round << ": neither saved";
        for (const auto& [status, errors, whole] :
             {std::tuple(statusA, dir.file("a.err"), wholeA),
              std::tuple(statusB, dir.file("b.err"), wholeB)}) {
            if (status == 0) continue;
            ++lost;
            const std::string said = ReadFile(errors);
            EXPECT_FALSE(whole) << "round " << round << ": the loser's key is on disk";
            EXPECT_TRUE(said.find("has changed on disk since it was opened.  Nothing was "
                                  "written.") != std::string::npos ||
                        said.find("another save of this key is under way") != std::string::npos)
                << "round " << round << ", status " << status << ": " << said;
        }
    }
    std::printf("key A %d times, key B %d times, %d saves refused\n", winsA, winsB, lost);
    // Both stamp the key as they start and take longer to read their source than to start, so
    // nearly every round both began from the same key on disk, and then one must be refused:
    // two saves that both wrote it would have each replaced the other's files.
    EXPECT_GE(lost, kRounds / 4) << "saves that began from the same key both wrote it";
}

// A resave killed with SIGKILL while it writes leaves the key whole, and hidden temporaries
// beside it; the next save removes them, and its key is on disk whole.
TEST(SaveProcessTest, ASaveKilledMidwayLeavesTheKeyWholeAndTheNextSaveClearsUp) {
    TempDir dir;
    ::mkdir(dir.file("target").c_str(), 0755);
    const std::string big = GeneratedFir(dir, "big", 2000, 2000), target = dir.file("target");
    const std::vector<std::string> bytesBig = ResavedBytes(dir, big, "big");
    const std::string small = GeneratedFir(dir, "small", 30, 20);
    const std::vector<std::string> bytesSmall = ResavedBytes(dir, small, "small");

    int killedWithLeftovers = 0;
    for (const int delayMs : {0, 0, 2, 5}) {
        std::vector<std::string> before;
        pid_t child = -1;
        bool writing = false;
        // On a busy machine the save can end between two looks at the folder: such a round
        // says nothing and is run again.
        for (int attempt = 0; attempt < 10 && !writing; ++attempt) {
            testkeys::WriteTinyKey(dir, "target/oak", testkeys::UniformKey(3, 2));
            before = KeyBytes(target, "oak");
            child = StartAtGate(kNoGate, {"resave", big, target + "/oak.des"}, dir.file("big.err"));
            // Killed once its first temporary is there, or a moment later.
            const std::string mark = ".kivo-new-" + std::to_string(child) + "-";
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            bool ended = false;
            while (!writing && !ended && std::chrono::steady_clock::now() < until) {
                for (const std::string& name : Entries(target))
                    writing |= name.find(mark) != std::string::npos;
                ended = !writing && ::waitpid(child, nullptr, WNOHANG) == child;
            }
            if (!writing && !ended) break;  // still running, never seen writing: a fault
        }
        ASSERT_TRUE(writing) << "the save never wrote: " << ReadFile(dir.file("big.err"));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        const int status = ExitStatus(child);

        const std::vector<std::string> now = KeyBytes(target, "oak");
        EXPECT_TRUE(now == before || now == bytesBig) << "delay " << delayMs << ": a mixed key";
        if (status == 128 + SIGKILL && !SaveLeftovers(target).empty()) ++killedWithLeftovers;

        const KivokeyRun next = RunKivokey({"resave", small, target + "/oak.des"});
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_TRUE(SaveLeftovers(target).empty())
            << "delay " << delayMs << ": " << SaveLeftovers(target).front();
        EXPECT_EQ(KeyBytes(target, "oak"), bytesSmall) << "delay " << delayMs;
    }
    EXPECT_GT(killedWithLeftovers, 0) << "no save was killed while it wrote";
}
