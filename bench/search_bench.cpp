// The search engine on the generated 100 MB text: the one-pass replace beside sed doing
// the same substitution on the same file, and the step of Find / Search Again.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "BenchTexts.h"
#include "platform/Prompts.h"
#include "search/SearchPage.h"
#include "text/TextModel.h"

namespace vell {
namespace {

const std::string& Big() {
    static const std::string text = bench::ReadText("big.txt");
    return text;
}

class CountingPrompts final : public Prompts {
public:
    Answer Message(MessageKind, const std::string&, const std::vector<Answer>&) override {
        ++messages;
        return Answer::Ok;
    }
    std::vector<std::string> OpenFileNames(const FileDialogRequest&, bool) override { return {}; }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return {}; }
    int messages = 0;
};

class OnePage final : public SearchPages {
public:
    int PageCount() const override { return 1; }
    bool IsTabVisible(int) const override { return true; }
    TextControl& Control(int) override { return model; }
    void ActivatePage(int) override {}
    void SetBusyCursor(bool) override {}
    TextModel model;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// CPU seconds, for figures that stay fair on a machine shared with other work.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& tv) {
        return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The reference: the same case-sensitive substitution by sed, output discarded.
void BM_SedReplace(benchmark::State& state) {
    const std::string command = "sed 's/the/THE/g' '" + bench::TextsDir() + "/big.txt' > /dev/null";
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("sed failed");
    }
    state.counters["sed_cpu_ms"] =
        (ChildrenCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(state.iterations());
    state.SetLabel("the reference for the one-pass replace");
}
BENCHMARK(BM_SedReplace)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Replace All without prompting, from the caret at 0 to the end: fetch, scan, one edit.
void BM_OnePassReplace(benchmark::State& state) {
    const bool matchCase = state.range(0) != 0;
    CountingPrompts prompts;
    FindOptions options;
    options.FindEditText = "the";
    options.ReplaceEditText = "THE";
    options.FindMatchCase = matchCase;
    options.FindReplaceAll = true;
    options.PromptOnReplace = false;
    std::unique_ptr<OnePage> page;
    for (auto _ : state) {
        state.PauseTiming();
        page = std::make_unique<OnePage>();  // the old model goes while the clock is stopped
        page->model.SetText(Big());
        state.ResumeTiming();
        SearchPage(*page, prompts, options, SearchMode::Replace, 0, 0);
        benchmark::DoNotOptimize(page->model.TextLength());
    }
    state.SetLabel(matchCase ? "match case, as sed; aim within 1.5x BM_SedReplace"
                             : "ignoring case (more matches)");
}
BENCHMARK(BM_OnePassReplace)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// Find then Search Again through the whole text; reports the mean and the slowest step.
void BM_SearchAgainSteps(benchmark::State& state) {
    CountingPrompts prompts;
    OnePage page;
    page.model.SetText(Big());
    FindOptions options;
    options.FindEditText = "the";
    options.FindMatchCase = state.range(0) != 0;
    long steps = 0;
    double slowest = 0;
    double slowestCpu = 0;
    double total = 0;
    for (auto _ : state) {
        page.model.SetSelStart(0);
        prompts.messages = 0;
        while (prompts.messages == 0) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuSeconds();
            SearchPage(page, prompts, options, SearchMode::Find, 0, 0);
            slowestCpu = std::max(slowestCpu, ThreadCpuSeconds() - cpuStart);
            const double seconds = SecondsSince(start);
            slowest = std::max(slowest, seconds);
            total += seconds;
            ++steps;
        }
    }
    state.counters["steps"] = static_cast<double>(steps) / state.iterations();
    state.counters["mean_step_us"] = total / static_cast<double>(steps) * 1e6;
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["slowest_cpu_ms"] = slowestCpu * 1000;
    state.SetLabel("aim: every step < 50 ms");
}
BENCHMARK(BM_SearchAgainSteps)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The longest single step: a pattern that is not there, so the whole text is searched.
void BM_SearchAgainMiss(benchmark::State& state) {
    CountingPrompts prompts;
    OnePage page;
    page.model.SetText(Big());
    FindOptions options;
    options.FindEditText = state.range(0) != 0 ? "qqq" : "zebra crossing";
    for (auto _ : state) {
        page.model.SetSelStart(0);
        SearchPage(page, prompts, options, SearchMode::Find, 0, 0);
    }
    state.SetLabel(std::string("'") + options.FindEditText +
                   "' through 100 MB, ignoring case; aim < 50 ms");
}
BENCHMARK(BM_SearchAgainMiss)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vell

BENCHMARK_MAIN();
