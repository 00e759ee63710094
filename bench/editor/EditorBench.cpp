// Figures of KivoEdit's model at 2000 x 2000 and on a small key: opening a key and reading
// everything the editor loads, saving a key, checking it, converting it to SLIKS, and pasting a
// block of spreadsheet text over the whole matrix and undoing it; the opening, saving and
// checking also at the editor's limit of 10,000 x 10,000.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kivoedit/model/KeyCheck.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/PasteParser.h"
#include "kivoedit/model/SliksExport.h"
#include "tests/support/JpegTestFiles.h"
#include "tools/keygen/GeneratedKeys.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

keygen::GeneratedKeys& Keys() {
    static keygen::GeneratedKeys keys;
    return keys;
}

std::string KeyFolder(int taxa, int states) {
    return Keys().Folder(taxa, states);
}

// The open of a key in the editor's session: every taxon text, state text and cell read into
// the document, the index file too.
void OpenAndReadAllCells(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    const std::string path = KeyFolder(n, m) + "bench.des";
    for (auto _ : state) {
        kivoedit::KeySession session;
        if (!session.Open(path).KeyOpened()) std::abort();
        benchmark::DoNotOptimize(session.Document().CellCode(m - 1, n - 1));
    }
}

// A generated key of n taxa and m states in memory; `cells` holds its matrix.
keyformat::KeyContent GeneratedContent(int n, int m, std::string& cells) {
    keygen::KeySpec spec;
    spec.taxa = n;
    spec.states = m;
    return keygen::MakeKeyContent(spec, cells);
}

// A generated key open in a session of its own.
void OpenGenerated(kivoedit::KeySession& session, int n, int m) {
    if (!session.Open(KeyFolder(n, m) + "bench.des").KeyOpened()) std::abort();
}

// Saving the open key over its own files: checked against its stamp, its files built, written
// to temporaries, flushed and renamed over the old ones under the key's lock.
void WriteKey(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    kivoedit::KeySession session;
    OpenGenerated(session, n, m);
    const std::string folder =
        Keys().root() + "/save" + std::to_string(n) + "x" + std::to_string(m);
    std::filesystem::create_directories(folder);
    if (session.SaveAs(folder + "/saved.des").status != kivoedit::SaveOutcome::Status::Saved)
        std::abort();
    for (auto _ : state) {
        if (session.Save().status != kivoedit::SaveOutcome::Status::Saved) std::abort();
    }
}

// Converting the open key to SLIKS, as the editor converts it.
void ExportSliks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    kivoedit::KeySession session;
    OpenGenerated(session, n, m);
    const kivoedit::SliksSource source =
        kivoedit::SliksSourceOf(session.Document(), session.BaseName());
    for (auto _ : state) kivoedit::WriteSliksFiles(session.Folder(), source, {2026, 12, 22});
}

// The author's key check over a whole key held in memory: texts, cells, separation of every pair.
void CheckKey(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    std::string cells;
    keyformat::KeyContent content = GeneratedContent(n, m, cells);
    kivoedit::KeyCheckSubject subject;
    subject.taxonTexts = content.taxa;
    subject.stateTexts = content.states;
    subject.longNames = true;
    subject.readableStates = m;
    subject.cellByte = [&content](int taxon, int s) { return content.cell(s, taxon); };
    subject.folder = KeyFolder(n, m);
    for (auto _ : state) {
        std::vector<kivoedit::KeyProblem> problems;
        kivoedit::CheckKey(subject, problems);
        benchmark::DoNotOptimize(problems.size());
    }
}

// The same check when every taxon names a notes file and a picture of 1600 x 1200 pixels that
// are all there: each is opened, the picture's header and end are read.
void CheckKeyWithCompanions(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    std::string cells;
    keyformat::KeyContent content = GeneratedContent(n, m, cells);
    const std::string folder = Keys().root() + "/companions" + std::to_string(n) + "/";
    std::filesystem::create_directories(folder);
    const std::string picture = EncodeTestJpeg(1600, 1200);
    kivoedit::KeyCheckSubject subject;
    for (int t = 0; t < n; ++t) {
        const std::string name = "T" + std::to_string(t);
        subject.taxonTexts.push_back(content.taxa[t] + "|" + name + ">" + name + ".TXT");
        std::ofstream(folder + name + ".TXT") << "Notes of taxon " << t << ".\n";
        std::ofstream(folder + name + ".JPG", std::ios::binary) << picture;
    }
    subject.stateTexts = content.states;
    subject.longNames = true;
    subject.readableStates = m;
    subject.cellByte = [&content](int taxon, int s) { return content.cell(s, taxon); };
    subject.folder = folder;
    for (auto _ : state) {
        std::vector<kivoedit::KeyProblem> problems;
        kivoedit::CheckKey(subject, problems);
        benchmark::DoNotOptimize(problems.size());
    }
}

// Spreadsheet text of taxa lines x states fields, the four symbols in turn.
std::string SpreadsheetText(int taxa, int states) {
    static const char symbols[] = {'+', '-', '*', '?'};
    std::string text;
    text.reserve(static_cast<std::size_t>(taxa) * (static_cast<std::size_t>(states) * 2));
    for (int t = 0; t < taxa; ++t) {
        for (int s = 0; s < states; ++s) {
            if (s > 0) text += '\t';
            text += symbols[(t + s) % 4];
        }
        text += '\n';
    }
    return text;
}

// A block of spreadsheet text over the whole matrix: reading it and the undo step that sets it.
void PasteBlock(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    kivoedit::KeyDocument document;
    document.ResetEmpty(n, m);
    const std::string text = SpreadsheetText(n, m);
    for (auto _ : state) {
        kivoedit::PasteOutcome outcome = kivoedit::ParsePaste(text, document);
        if (!outcome.block) std::abort();
        document.SetCells(kivoedit::CellRect{0, 0, m, n}, outcome.block->codes, "Paste");
        state.PauseTiming();
        document.Undo();  // the next paste drops the step
        state.ResumeTiming();
    }
}

// Undoing such a paste (and redoing it, untimed, for the next run).
void UndoPasteBlock(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    kivoedit::KeyDocument document;
    document.ResetEmpty(n, m);
    kivoedit::PasteOutcome outcome = kivoedit::ParsePaste(SpreadsheetText(n, m), document);
    if (!outcome.block) std::abort();
    document.SetCells(kivoedit::CellRect{0, 0, m, n}, outcome.block->codes, "Paste");
    for (auto _ : state) {
        document.Undo();
        state.PauseTiming();
        document.Redo();
        state.ResumeTiming();
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({2000, 2000})->Args({35, 100})->ArgNames({"taxa", "states"});
}

// The key-wide figures also at the editor's limit of 10,000 x 10,000.
void SizesToTheLimit(benchmark::internal::Benchmark* b) {
    b->Args({2000, 2000})->Args({10000, 10000})->Args({35, 100})->ArgNames({"taxa", "states"});
}

}  // namespace

BENCHMARK(OpenAndReadAllCells)->Apply(SizesToTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteKey)->Apply(SizesToTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckKey)->Apply(SizesToTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckKeyWithCompanions)
    ->Args({2000, 2000})
    ->ArgNames({"taxa", "states"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExportSliks)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteBlock)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoPasteBlock)->Apply(Sizes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
