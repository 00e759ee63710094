// Figures of the identification core at 1200 x 1200, 5,000 x 5,000 and KivoWin's limit of
// 10,000 x 10,000, and on a small key; with 500 numeric characters at 1200 x 1200 and on a
// small key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "kivowin/engine/BestMeasures.h"
#include "kivowin/engine/BestStates.h"
#include "kivowin/engine/Derived.h"
#include "kivowin/engine/Util.h"
#include "tools/keygen/GeneratedKeys.h"

namespace {

keygen::GeneratedKeys& Keys() {
    static keygen::GeneratedKeys keys;
    return keys;
}

std::string KeyFolder(int taxa, int states, int numeric = 0) {
    return Keys().Folder(taxa, states, numeric);
}

void OpenKey(int taxa, int states, int numeric = 0) {
    std::string folder = KeyFolder(taxa, states, numeric);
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

void ListBest(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Util::SelectState(1, Util::srCycle);  // a change, as before every Best list
        benchmark::DoNotOptimize(BestStates::ListBest());
    }
}

// Best with every button of an index of 200 (6 states each) asked as a character, after a
// change, as the Best window lists them together.
void ListBestWithCharacters(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int states = Util::StateCount();
    const int perButton = std::max(2, states / 200);
    std::vector<std::string> lines = {"1 20 2", "Characters", ""};
    int buttons = 0;
    for (int first = 1; first + perButton - 1 <= states && buttons < 200; first += perButton) {
        lines.push_back("Button " + std::to_string(++buttons));
        lines.push_back(std::to_string(first) + " " + std::to_string(first + perButton - 1));
    }
    lines[2] = std::to_string(buttons);
    const keyformat::IndexDefinition index = keyformat::ParseIndex(lines, states);
    Util::Identification& id = Util::ProgramIdentification();
    for (auto _ : state) {
        Util::SelectState(1, Util::srCycle);
        const auto best = BestStates::ListBest(id);
        const auto characters = BestStates::ListBestCharacters(id, index);
        benchmark::DoNotOptimize(BestStates::RankTogether(best, characters, id.MatchCount()));
    }
    state.counters["buttons"] = static_cast<double>(index.entries.size());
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

// ---- Numeric characters: a key of taxa x states with 500 numeric characters -------------

constexpr int kNumericCharacters = 500;

void OpenKeyWithNumeric(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    KeyFolder(n, m, kNumericCharacters);
    for (auto _ : state) OpenKey(n, m, kNumericCharacters);
}

// One answer given or replaced, as the Measurements window asks for it.
void OneMeasureChange(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), kNumericCharacters);
    int c = 0;
    double at = 0;
    for (auto _ : state) {
        Util::Measure(c, {at, at + 5});
        c = (c + 1) % Util::NumericCount();
        at = at > 200 ? 0 : at + 7;
    }
}

// The Best window's list: the states and the numeric characters at their cuts, after a change,
// ranked together.
void ListBestWithMeasures(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), kNumericCharacters);
    Util::Identification& id = Util::ProgramIdentification();
    std::size_t listed = 0;
    for (auto _ : state) {
        Util::SelectState(1, Util::srCycle);
        const auto best = BestStates::ListBest(id);
        const auto measures = BestStates::ListBestMeasures(id);
        listed = measures.size();
        benchmark::DoNotOptimize(BestStates::RankWithMeasures(best, measures, {}, id.MatchCount()));
    }
    state.counters["measures"] = static_cast<double>(listed);
}

// The numeric part alone.
void ListBestMeasures(benchmark::State& state) {
    OpenKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), kNumericCharacters);
    for (auto _ : state) {
        Util::SelectState(1, Util::srCycle);
        benchmark::DoNotOptimize(BestStates::ListBestMeasures());
    }
}

void NumericSizes(benchmark::internal::Benchmark* b) {
    b->Args({1200, 1200})->Args({35, 100})->ArgNames({"taxa", "states"});
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1200, 1200})
        ->Args({5000, 5000})
        ->Args({10000, 10000})
        ->Args({35, 100})
        ->ArgNames({"taxa", "states"});
}

}  // namespace

BENCHMARK(OpenTheKey)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneScoreChange)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllStateMatchCountsAfterAChange)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListDifferentiating)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListBest)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListBestWithCharacters)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListTaxaByMismatch)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListMismatchedStates)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenKeyWithNumeric)->Apply(NumericSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(OneMeasureChange)->Apply(NumericSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListBestWithMeasures)->Apply(NumericSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListBestMeasures)->Apply(NumericSizes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Util::CloseKeyFiles();
    return 0;
}
