// Figures of the editor's character index at the editor's limit of 2000 states: remapping an
// index of 201 buttons when 500 states are moved, in one reordering and as 500 single moves
// (a drag each), and writing the index file afterwards.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "kivoedit/model/CharacterIndex.h"

namespace {

constexpr int kStates = 2000;
constexpr int kMoved = 500;

// 201 buttons in 10 groups; button b lists two runs of states, as most keys' buttons do.
kivoedit::CharacterIndex FullIndex() {
    kivoedit::CharacterIndex index;
    index.SetStateCount(kStates);
    for (int b = 0; b < 201; ++b) {
        if (b % 21 == 0) {
            index.groups.push_back({});
            index.groups.back().caption = "Group " + std::to_string(b / 21 + 1);
        }
        kivoedit::IndexButton button;
        button.text = "Button " + std::to_string(b + 1);
        const int first = (b * 9) % kStates;
        button.ranges = {{first, first + 5},
                         {(first + 1000) % (kStates - 4), (first + 1000) % (kStates - 4) + 3}};
        index.groups.back().buttons.push_back(std::move(button));
    }
    return index;
}

// Every fourth state of the first 2000 goes to the end: 500 states moved in one reordering.
void RemapAfterMovingStates(benchmark::State& state) {
    std::vector<int> order;
    std::vector<int> moved;
    for (int s = 0; s < kStates; ++s) (s % 4 == 0 ? moved : order).push_back(s);
    order.insert(order.end(), moved.begin(), moved.end());
    const kivoedit::CharacterIndex start = FullIndex();
    for (auto _ : state) {
        kivoedit::CharacterIndex index = start;
        index.ReorderStates(order);
        benchmark::DoNotOptimize(index.ButtonCount());
    }
}

// The same 500 states moved one at a time, each move remapping the whole index.
void RemapAfter500SingleMoves(benchmark::State& state) {
    const kivoedit::CharacterIndex start = FullIndex();
    std::vector<int> oldToNew(kStates);
    for (auto _ : state) {
        kivoedit::CharacterIndex index = start;
        for (int m = 0; m < kMoved; ++m) {
            const int from = (m * 4) % kStates, to = kStates - 1;
            for (int s = 0; s < kStates; ++s)
                oldToNew[static_cast<std::size_t>(s)] = s < from ? s : s == from ? to : s - 1;
            index.Remap(oldToNew, kStates);
        }
        benchmark::DoNotOptimize(index.ButtonCount());
    }
}

void WriteIndexAfterMoves(benchmark::State& state) {
    std::vector<int> order(kStates);
    std::iota(order.rbegin(), order.rend(), 0);
    kivoedit::CharacterIndex index = FullIndex();
    index.ReorderStates(order);
    for (auto _ : state) benchmark::DoNotOptimize(index.Bytes().size());
}

}  // namespace

BENCHMARK(RemapAfterMovingStates)->Unit(benchmark::kMicrosecond);
BENCHMARK(RemapAfter500SingleMoves)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteIndexAfterMoves)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
