// Figures of kivokey on a key of 1200 x 1200, and its check at the limit of 10,000 x 10,000,
// run in-process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tools/keygen/GeneratedKeys.h"
#include "tools/kivokey/Commands.h"

namespace {

keygen::GeneratedKeys& Keys() {
    static keygen::GeneratedKeys keys;
    return keys;
}

std::string Folder() {
    return Keys().Folder(1200, 1200);
}

int Kivokey(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    return kivokey::Run(args, {in, out, err});
}

void CheckKey(benchmark::State& state) {
    const std::string key = Folder() + "bench.des";
    for (auto _ : state) benchmark::DoNotOptimize(Kivokey({"check", key, "--json"}));
}

void CheckLargestKey(benchmark::State& state) {
    const std::string key = Keys().Folder(10000, 10000) + "bench.des";
    for (auto _ : state) benchmark::DoNotOptimize(Kivokey({"check", key, "--json"}));
}

// 200 operations: plain scores, cycles and clears, and OR groups of three.
std::string Script() {
    std::string script;
    for (int i = 0; i < 40; ++i) {
        const int s = i * 29 % 1200 + 1;
        script += "present " + std::to_string(s) + "\ncycle " + std::to_string(s + 1) + "\n";
        if (i % 2 == 0) {
            script += "or\npresent " + std::to_string(s + 2) + "\nor\n";
        } else {
            script +=
                "absent " + std::to_string(s + 3) + "\nclear " + std::to_string(s) + "\nreset\n";
        }
    }
    return script;
}

void Identify200(benchmark::State& state) {
    const std::string key = Folder() + "bench.des";
    const std::string script = Script();
    for (auto _ : state) benchmark::DoNotOptimize(Kivokey({"identify", key}, script));
}

}  // namespace

BENCHMARK(Identify200)
    ->Name("kivokey_identify_200_operations/taxa:1200/states:1200")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CheckKey)->Name("kivokey_check/taxa:1200/states:1200")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckLargestKey)
    ->Name("kivokey_check/taxa:10000/states:10000")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
