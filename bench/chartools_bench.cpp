// Change Case and Statistics on the generated 100 MB text, beside `tr a-z A-Z` on the
// same file and a plain byte-count loop. Aim: within 2x of tr.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchTexts.h"
#include "text/TextModel.h"
#include "tools/ChangeCase.h"
#include "tools/CharStatistics.h"

namespace vell {
namespace {

const std::string& Big() {
    static const std::string text = bench::ReadText("big.txt");
    return text;
}

// The reference: tr reading the file and upper-casing ASCII, output discarded.
void BM_TrUpper(benchmark::State& state) {
    const std::string command = "tr a-z A-Z < '" + bench::TextsDir() + "/big.txt' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("tr failed");
    }
    state.SetLabel("the reference");
}
BENCHMARK(BM_TrUpper)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The simplest byte count a C++ programmer would write.
void BM_ByteCountLoop(benchmark::State& state) {
    const std::string& text = Big();
    for (auto _ : state) {
        std::array<std::uint64_t, 256> counts{};
        for (char c : text)
            ++counts[static_cast<unsigned char>(c)];
        benchmark::DoNotOptimize(counts);
    }
    state.SetLabel("a plain loop, for comparison with CountBytes");
}
BENCHMARK(BM_ByteCountLoop)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_CountBytes(benchmark::State& state) {
    const std::string& text = Big();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountBytes(text));
}
BENCHMARK(BM_CountBytes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ChangeCaseInPlace(benchmark::State& state) {
    const auto change = static_cast<CaseChange>(state.range(0));
    std::string text = Big();
    for (auto _ : state) {
        ChangeCaseInPlace(text, change);
        benchmark::DoNotOptimize(text.data());
    }
    const char* names[] = {"UPPERCASE", "lowercase", "Title Case", "tOGGLE cASE"};
    state.SetLabel(std::string(names[state.range(0)]) + ", the transform alone");
}
BENCHMARK(BM_ChangeCaseInPlace)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// The whole command on a page: fetch the text, transform it, write it back once.
void BM_ChangeCaseCommand(benchmark::State& state) {
    std::unique_ptr<TextModel> model;
    for (auto _ : state) {
        state.PauseTiming();
        model = std::make_unique<TextModel>();  // the old model goes while the clock is stopped
        model->SetText(Big());
        state.ResumeTiming();
        ChangeCase(*model, CaseChange::Upper);
        benchmark::DoNotOptimize(model->TextLength());
    }
    state.SetLabel("UPPERCASE on the whole page; aim within 2x BM_TrUpper");
}
BENCHMARK(BM_ChangeCaseCommand)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The share of the command that is the model's: SetText of the changed text alone.
void BM_WriteBackOnly(benchmark::State& state) {
    std::string upper = Big();
    ChangeCaseInPlace(upper, CaseChange::Upper);
    std::unique_ptr<TextModel> model;
    for (auto _ : state) {
        state.PauseTiming();
        model = std::make_unique<TextModel>();
        model->SetText(Big());
        state.ResumeTiming();
        model->SetText(upper);
        benchmark::DoNotOptimize(model->TextLength());
    }
    state.SetLabel("TextModel::SetText within BM_ChangeCaseCommand");
}
BENCHMARK(BM_WriteBackOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_StatisticsCommand(benchmark::State& state) {
    TextModel model;
    model.SetText(Big());
    for (auto _ : state)
        benchmark::DoNotOptimize(CharFrequencyEntries(model));
    state.SetLabel("frequency list of the whole page; aim within 2x BM_TrUpper");
}
BENCHMARK(BM_StatisticsCommand)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace vell

BENCHMARK_MAIN();
