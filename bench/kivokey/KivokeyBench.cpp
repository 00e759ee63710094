// Figures of kivokey on a key at KivoWin's limit (1200 x 1200), run in-process.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "Commands.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

const std::string& Folder() {
    static std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kivo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        keygen::KeySpec spec;
        spec.taxa = 1200;
        spec.states = 1200;
        keygen::GenerateKey(pattern, "big", spec);
        return pattern;
    }();
    return folder;
}

int Kivokey(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    return kivokey::Run(args, {in, out, err});
}

void CheckKey(benchmark::State& state) {
    const std::string key = Folder() + "/big.des";
    for (auto _ : state) benchmark::DoNotOptimize(Kivokey({"check", key, "--json"}));
}

}  // namespace

BENCHMARK(CheckKey)->Name("kivokey_check/taxa:1200/states:1200")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
