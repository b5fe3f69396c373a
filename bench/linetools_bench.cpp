// The column and line tools on the generated 100 MB text (2 million lines), each measured
// on a loaded page from reading its text to writing the result back, beside the
// command-line tool that does the same job, timed in the same run:
//   Sort          beside  sort -f        (en_US.UTF-8 when installed, else C.UTF-8)
//   Expand Tabs   beside  expand -t 4
//   Column Copy   beside  cut -c 5-14
//   Trim          beside  sed -E 's/^[ \t]+|[ \t]+$//g'
#include <benchmark/benchmark.h>

#include <QLocale>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "BenchTexts.h"
#include "platform/Clipboard.h"
#include "platform/qt/QtLocaleServices.h"
#include "text/TextModel.h"
#include "tools/ColumnOps.h"
#include "tools/ExpandTabs.h"
#include "tools/SortLines.h"
#include "tools/TrimWhitespace.h"

namespace vell {
namespace {

const std::string& Big() {
    static const std::string text = bench::ReadText("big.txt");
    return text;
}

std::string BigPath() {
    return bench::TextsDir() + "/big.txt";
}

/// The locale `sort -f` runs in: the one the reference figures were taken in, if present.
std::string PeerLocale() {
    static const std::string locale = [] {
        const std::string probe = "locale -a 2>/dev/null | grep -qiE '^en_US\\.utf-?8$'";
        return std::system(probe.c_str()) == 0 ? std::string("en_US.UTF-8")
                                               : std::string("C.UTF-8");
    }();
    return locale;
}

class HeldClipboard final : public Clipboard {
public:
    bool HasText() const override { return !text_.empty(); }
    std::string GetText() const override { return text_; }
    void SetText(std::string text) override { text_ = std::move(text); }
    // Holds code-page bytes only: every character fits.
    std::size_t UnheldCharacters() const override { return 0; }

private:
    std::string text_;
};

/// Runs `body` on a page freshly loaded with the big text; only `body` is timed.
template <class Body>
void OnLoadedPage(benchmark::State& state, Body&& body) {
    for (auto _ : state) {
        state.PauseTiming();
        TextModel model;
        model.SetText(Big());
        state.ResumeTiming();
        body(model);
        state.PauseTiming();
        benchmark::DoNotOptimize(model.TextLength());
        model.SetText({});  // freeing the old page is not the command's cost
        state.ResumeTiming();
    }
}

void PeerCommand(benchmark::State& state, const std::string& command) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        const auto end = std::chrono::steady_clock::now();
        if (status != 0)
            state.SkipWithError(("failed: " + command).c_str());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetLabel(command);
}

void BM_Sort(benchmark::State& state) {
    const QtLocaleServices locale{QLocale(QStringLiteral("en_US"))};
    OnLoadedPage(state, [&](TextModel& model) { SortLines(model, locale); });
    state.SetLabel("QCollator en_US, case-blind; aim <= sort -f (7.0 s on 2 cores)");
}

void BM_Sort_peer(benchmark::State& state) {
    PeerCommand(state, "LC_ALL=" + PeerLocale() + " sort -f '" + BigPath() + "' >/dev/null");
}

void BM_ExpandTabs(benchmark::State& state) {
    OnLoadedPage(state, [](TextModel& model) { ExpandTabs(model, 4); });
    state.SetLabel("aim <= expand -t 4 (0.18 s)");
}

void BM_ExpandTabs_peer(benchmark::State& state) {
    PeerCommand(state, "expand -t 4 '" + BigPath() + "' >/dev/null");
}

void BM_ColumnCopy(benchmark::State& state) {
    HeldClipboard clipboard;
    OnLoadedPage(state, [&](TextModel& model) {
        model.SetSelStart(4);
        model.SetSelLength(10);
        ExtractColumns(model, clipboard, 5, ColumnMode::Copy, model.SelLength());
    });
    state.SetLabel("columns 5-14; aim <= cut -c (0.16 s)");
}

void BM_ColumnCopy_peer(benchmark::State& state) {
    PeerCommand(state, "LC_ALL=C cut -c 5-14 '" + BigPath() + "' >/dev/null");
}

void BM_Trim(benchmark::State& state) {
    OnLoadedPage(state, [](TextModel& model) { TrimWhitespace(model, {true, true}); });
    state.SetLabel("both sides; aim <= sed -E (0.48 s)");
}

void BM_Trim_peer(benchmark::State& state) {
    PeerCommand(state, "LC_ALL=C sed -E 's/^[ \\t]+|[ \\t]+$//g' '" + BigPath() + "' >/dev/null");
}

BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Sort_peer)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_ExpandTabs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExpandTabs_peer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ColumnCopy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ColumnCopy_peer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_Trim)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Trim_peer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
}  // namespace vell

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::cout << "sort -f runs in LC_ALL=" << vell::PeerLocale() << "\n";
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
