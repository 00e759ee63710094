// Figures of the identification core at KivoWin's limit (1200 x 1200) and on a small key.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Derived.h"
#include "Util.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

std::string& BenchRoot() {
    static std::string root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kivo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }();
    return root;
}

std::string KeyFolder(int taxa, int states) {
    std::string folder = BenchRoot() + "/k" + std::to_string(taxa) + "x" + std::to_string(states) + "/";
    if (!std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
        keygen::KeySpec spec;
        spec.taxa = taxa;
        spec.states = states;
        keygen::GenerateKey(folder, "bench", spec);
    }
    return folder;
}

void OpenKey(int taxa, int states) {
    std::string folder = KeyFolder(taxa, states);
    Util::CloseKeyFiles();
    Util::KeyPath path = Util::SplitKeyPath(folder + "bench.des");
    Util::SetKeyName(path.name);
    if (!Util::ChangeToDirectory(path.folder) || Util::CheckKeyFiles(path.folder).missing ||
        Util::OpenKeyFiles() != Util::OpenResult::Opened) {
        std::abort();
    }
    Util::ResetScores();
    Util::SetKeyOpen(true);
    Util::ResetCellCache();
}

// A few scores so that the lists have something to sort.
void ScoreSome() {
    for (int s = 0; s < 3; ++s) Util::SelectState(s * 7, Util::srPresent);
}

void OpenTheKey(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    KeyFolder(n, m);
    for (auto _ : state) OpenKey(n, m);
}

void OneScoreChange(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int s = 0;
    for (auto _ : state) {
        Util::SelectState(s, Util::srCycle);  // present, absent, clear in turn
        s = (s + 1) % Util::StateCount();
    }
}

void AllStateMatchCountsAfterAChange(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Util::SelectState(0, Util::srCycle);
        long long sum = 0;
        for (int s = 0; s < Util::StateCount(); ++s) sum += Util::StateMatchCount(s);
        benchmark::DoNotOptimize(sum);
    }
}

void ListDifferentiating(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Util::SelectState(1, Util::srCycle);  // a change, so the counts are computed afresh
        benchmark::DoNotOptimize(Derived::ListDifferentiating());
    }
}

void ListTaxaByMismatch(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ScoreSome();
    for (auto _ : state) benchmark::DoNotOptimize(Derived::ListTaxaByMismatch());
}

void ListMismatchedStates(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ScoreSome();
    for (auto _ : state) benchmark::DoNotOptimize(Derived::ListMismatchedStates(5));
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1200, 1200})->Args({35, 100})->ArgNames({"taxa", "states"});
}

}  // namespace

BENCHMARK(OpenTheKey)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneScoreChange)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllStateMatchCountsAfterAChange)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListDifferentiating)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListTaxaByMismatch)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListMismatchedStates)->Apply(Sizes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Util::CloseKeyFiles();
    std::error_code ignored;
    std::filesystem::remove_all(BenchRoot(), ignored);
    return 0;
}
