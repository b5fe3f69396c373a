// Copying the whole 100 MB text to the clipboard and pasting it into another program,
// beside `iconv -f CP1252 -t UTF-8 | tr -d '\r'` on the same bytes (the same work a
// paste asks for: code page to Unicode, CR LF to LF).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <cstdlib>
#include <string>

#include "BenchTexts.h"
#include "text/SystemText.h"
#include "text/TextModel.h"
#include "text/qt/QtClipboard.h"

namespace vell {
namespace {

const std::string& Big() {
    static const std::string text = bench::ReadText("big.txt");
    return text;
}

void BM_IconvTr(benchmark::State& state) {
    const std::string command =
        "iconv -f CP1252 -t UTF-8 < '" + bench::TextsDir() + "/big.txt' | tr -d '\\r' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("iconv or tr failed");
    }
    state.SetLabel("the reference");
}
BENCHMARK(BM_IconvTr)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The conversion alone, into a buffer sized once.
void BM_CodePageToSystemText(benchmark::State& state) {
    const std::string& text = Big();
    std::u16string out(text.size(), u'\0');
    for (auto _ : state)
        benchmark::DoNotOptimize(CodePageToSystemText(text, out.data()));
}
BENCHMARK(BM_CodePageToSystemText)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Ctrl+A, Ctrl+C: what the window pays before anyone pastes.
void BM_CopyWholeText(benchmark::State& state) {
    QtClipboard clipboard;
    TextModel model;
    model.SetText(Big());
    model.SetClipboard(&clipboard);
    model.SelectAll();
    for (auto _ : state)
        model.CopyToClipboard();
    state.SetLabel("offer only");
}
BENCHMARK(BM_CopyWholeText)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Another program pasting it: the text in the form the desktop carries.
void BM_PasteElsewhere(benchmark::State& state) {
    QtClipboard clipboard;
    clipboard.SetText(Big());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    for (auto _ : state)
        benchmark::DoNotOptimize(data->data(QStringLiteral("text/plain")).size());
    state.SetLabel("UTF-8 with LF breaks");
}
BENCHMARK(BM_PasteElsewhere)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Ctrl+V of the whole text back into this program.
void BM_PasteBackHere(benchmark::State& state) {
    QtClipboard clipboard;
    clipboard.SetText(Big());
    for (auto _ : state)
        benchmark::DoNotOptimize(clipboard.GetText().size());
}
BENCHMARK(BM_PasteBackHere)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace vell
