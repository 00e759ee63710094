// Figures of the import and export of keys: a DELTA data set of 500 items x 400 characters
// (read from its three texts into a key), and a spreadsheet of 2000 taxa x 2000 states (read,
// and written from a key).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "kivoedit/exchange/DeltaDataSet.h"
#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/Spreadsheet.h"

namespace {

// Three texts of a data set: every fifth character numeric, the others of 2 to 6 states with
// comments in their texts; every item records each character, with ranges, "/" values, U and
// comments spread through.
struct DeltaTexts {
    std::string specs, chars, items;
};

DeltaTexts MakeDeltaSet(int items, int characters) {
    DeltaTexts t;
    t.specs =
        "*SHOW ~ Generated data set.\n*NUMBER OF CHARACTERS " + std::to_string(characters) + "\n";
    std::string types = "*CHARACTER TYPES", counts = "*NUMBERS OF STATES",
                implicit = "*IMPLICIT VALUES";
    t.chars = "*CHARACTER LIST\n";
    for (int c = 1; c <= characters; ++c) {
        const std::string n = std::to_string(c);
        if (c % 5 == 0) {
            types += " " + n + ",RN";
            t.chars += "#" + n + ". length of part " + n + "/ mm/\n";
            continue;
        }
        const int states = 2 + c % 5;
        counts += " " + n + "," + std::to_string(states);
        if (c % 7 == 0) implicit += " " + n + ",1";
        t.chars += "#" + n + ". feature " + n + " <of the \\i{}organ\\i0{}>/\n";
        for (int s = 1; s <= states; ++s)
            t.chars += "  " + std::to_string(s) + ". state " + std::to_string(s) + "/\n";
    }
    t.specs += types + "\n" + counts + "\n" + implicit + "\n*DEPENDENT CHARACTERS 1,1:2:3\n";
    t.items = "*ITEM DESCRIPTIONS\n";
    for (int i = 1; i <= items; ++i) {
        t.items += "# \\i{}Genus species" + std::to_string(i) + "\\i0{} <author>/\n";
        for (int c = 1; c <= characters; ++c) {
            if (c % 7 == 0 && i % 2 == 0) continue;  // left to the implicit value
            const std::string n = std::to_string(c);
            if (c % 5 == 0)
                t.items += " " + n + ",2.5-4(6)";
            else if ((c + i) % 11 == 0)
                t.items += " " + n + ",U";
            else if ((c + i) % 3 == 0)
                t.items += " " + n + ",1-2<rarely 3>";
            else if ((c + i) % 3 == 1)
                t.items += " " + n + ",1/2";
            else
                t.items += " " + n + ",2";
            if (c % 20 == 0) t.items += "\n";
        }
        t.items += "\n";
    }
    return t;
}

void ImportDelta(benchmark::State& state) {
    const DeltaTexts texts =
        MakeDeltaSet(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string names[3] = {"specs", "chars", "items"};
    for (auto _ : state) {
        const kivoedit::ImportedKey key = kivoedit::ImportDeltaDataSet(
            kivoedit::delta::ParseDataSet(texts.specs, texts.chars, texts.items, names));
        if (key.taxa.size() != static_cast<std::size_t>(state.range(0))) std::abort();
        benchmark::DoNotOptimize(key.cells.data());
    }
    state.counters["bytes"] =
        static_cast<double>(texts.specs.size() + texts.chars.size() + texts.items.size());
}

kivoedit::ImportedKey MakeKey(int taxa, int states) {
    kivoedit::ImportedKey key;
    for (int t = 0; t < taxa; ++t)
        key.taxa.push_back("Genus species " + std::to_string(t + 1) + "/common name");
    for (int s = 0; s < states; ++s)
        key.states.push_back("Feature " + std::to_string(s / 4) + ": state, " + std::to_string(s));
    key.cells.resize(static_cast<std::size_t>(taxa) * static_cast<std::size_t>(states));
    const char codes[] = "+-*?";
    for (std::size_t i = 0; i < key.cells.size(); ++i) key.cells[i] = codes[(i * 7 + i / 13) % 4];
    return key;
}

void ReadSpreadsheet(benchmark::State& state) {
    const kivoedit::ImportedKey key =
        MakeKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string table = kivoedit::WriteSpreadsheet(key.Document());
    for (auto _ : state) {
        const kivoedit::ImportedKey read = kivoedit::ReadSpreadsheet(table);
        if (read.cells.size() != key.cells.size()) std::abort();
        benchmark::DoNotOptimize(read.cells.data());
    }
    state.counters["bytes"] = static_cast<double>(table.size());
}

void WriteSpreadsheet(benchmark::State& state) {
    const kivoedit::ImportedKey key =
        MakeKey(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const keyformat::KeyContent document = key.Document();
    for (auto _ : state) {
        const std::string table = kivoedit::WriteSpreadsheet(document);
        benchmark::DoNotOptimize(table.data());
    }
}

}  // namespace

BENCHMARK(ImportDelta)->Args({500, 400})->Args({20, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSpreadsheet)->Args({2000, 2000})->Args({38, 135})->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSpreadsheet)->Args({2000, 2000})->Args({38, 135})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
