// TextModel on the generated texts: loading, the look-ups a status refresh makes, and
// switching word wrap on. Compared with the stock plain-text widget measured on this
// machine: 6.7 s and 633 MiB to load 100 MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "BenchTexts.h"
#include "text/CaretHelpers.h"
#include "text/TextModel.h"

namespace vell {
namespace {

// The text is read on the first call only and kept in a function-local static, so every benchmark
// shares one copy and none of them times the file read.
const std::string& Big() {
    static const std::string text = bench::ReadText("big.txt");
    return text;
}

// Fills every entry with the same advance, 8; the benchmarks that wrap pair it with a wrap width
// of 800.
AdvanceTable FixedAdvances() {
    AdvanceTable adv;
    adv.fill(8);
    return adv;
}

void BM_LoadThroughTextWrite(benchmark::State& state) {
    const std::string& text = Big();
    // Keeps the largest growth in resident memory over the rounds, in MiB (bytes divided by 1 <<
    // 20), and is reported as the MiB_held counter.
    double held = 0;
    for (auto _ : state) {
        TextModel model;
        // Sampled after the empty model is built, so the difference covers only what SetText adds.
        const long before = bench::ResidentBytes();
        model.SetText(text);
        // Later rounds reuse memory the allocator kept; the first shows what a load holds.
        held = std::max(held, static_cast<double>(bench::ResidentBytes() - before) / (1 << 20));
        benchmark::DoNotOptimize(model.LineCount());
    }
    state.counters["MiB_held"] = held;
    state.SetLabel("aim < 0.5 s and < 1.5x the file (143 MiB); stock widget 6.7 s, 633 MiB");
}
BENCHMARK(BM_LoadThroughTextWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadChunkedFromFile(benchmark::State& state) {
    const std::string path = bench::TextsDir() + "/big.txt";
    for (auto _ : state) {
        TextModel model;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        model.LoadText(
            [file](char* buffer, std::size_t size) { return std::fread(buffer, 1, size, file); });
        std::fclose(file);
        benchmark::DoNotOptimize(model.LineCount());
    }
    state.SetLabel("reading the file in chunks; aim < 0.5 s");
}
BENCHMARK(BM_LoadChunkedFromFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StatusQueries(benchmark::State& state) {
    TextModel model;
    model.SetAdvances(FixedAdvances());
    model.SetWrapWidth(800);
    // Arg(0) runs this with wrap off and Arg(1) with wrap on; all setup comes before the loop, so
    // only the look-ups are timed.
    model.SetWordWrap(state.range(0) != 0);
    model.SetText(Big());
    // With the caret at the very end of the big text, finding its line and column is the far case.
    model.SetSelStart(model.TextLength());
    for (auto _ : state) {
        const LineCol pos = GetCaretLineCol(model);
        benchmark::DoNotOptimize(pos);
        benchmark::DoNotOptimize(model.LineOfChar(model.SelStart()));
        benchmark::DoNotOptimize(model.LineStart(-1));
        benchmark::DoNotOptimize(model.TextLength());
        benchmark::DoNotOptimize(model.LineCount());
    }
    state.SetLabel(state.range(0) ? "wrap on, caret at end; aim < 1 ms"
                                  : "wrap off, caret at end; aim < 1 ms");
}
BENCHMARK(BM_StatusQueries)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TypeInTheMiddle(benchmark::State& state) {
    TextModel model;
    model.SetAdvances(FixedAdvances());
    model.SetWrapWidth(800);
    model.SetWordWrap(true);
    model.SetText(Big());
    // Every round types one more x at the same caret, so the text grows by one character per
    // round.
    model.SetSelStart(model.TextLength() / 2);
    for (auto _ : state)
        model.TypeText("x");
    state.SetLabel("model side of one key, 100 MB text, wrap on");
}
BENCHMARK(BM_TypeInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_TypeAtTheEndOfAMillionCharacterLine(benchmark::State& state) {
    TextModel model;
    model.SetAdvances(FixedAdvances());
    model.SetWrapWidth(800);
    model.SetWordWrap(true);
    model.SetText(bench::ReadText("one-line.txt"));
    model.SetSelStart(model.TextLength());
    for (auto _ : state) {
        model.TypeText("x");
        // Each key is followed by the caret line and column look-up that a status refresh makes,
        // both on the single long line that was loaded.
        benchmark::DoNotOptimize(GetCaretLineCol(model));
    }
    state.SetLabel("model side of one key, wrap on; stock widget 0.3-0.7 s per key");
}
BENCHMARK(BM_TypeAtTheEndOfAMillionCharacterLine)->Unit(benchmark::kMicrosecond);

void BM_ReplaceTheWholeText(benchmark::State& state) {
    TextModel model;
    model.SetText(Big());
    // Changing the first character makes the replacement differ from the loaded text; from the
    // second round on, the model already holds it, so those rounds write an equal text over
    // itself.
    std::string other = Big();
    other[0] = '#';
    for (auto _ : state) {
        model.SelectAll();
        model.ReplaceSelection(other);
    }
    state.SetLabel("what a tool's write-back costs, 100 MB");
}
BENCHMARK(BM_ReplaceTheWholeText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SwitchWordWrapOn(benchmark::State& state) {
    TextModel model;
    model.SetAdvances(FixedAdvances());
    model.SetWrapWidth(800);
    model.SetText(Big());
    for (auto _ : state) {
        // Only switching wrap on is timed; switching it off while timing is paused makes each
        // round start from unwrapped text again.
        model.SetWordWrap(true);
        state.PauseTiming();
        model.SetWordWrap(false);
        state.ResumeTiming();
    }
    state.SetLabel("100 MB text; aim < 1 s");
}
BENCHMARK(BM_SwitchWordWrapOn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vell

BENCHMARK_MAIN();
