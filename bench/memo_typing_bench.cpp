// One typed character in the text control, including the repaint it causes: at the end
// of a line of a million characters and in the middle of the 100 MB text. Compared with
// the stock plain-text widget measured on this machine: 0.3 to 0.7 s per key on a
// million-character line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "BenchTexts.h"
#include "text/qt/MemoControl.h"

namespace vell {
namespace {

constexpr const char* kAim = "aim < 5 ms per key; stock widget 0.3-0.7 s on a 1M-char line";

std::unique_ptr<MemoControl> ShowMemo(const std::string& text, bool wrap) {
    auto memo = std::make_unique<MemoControl>();
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(15);
    memo->SetEditorFont(font);
    memo->resize(900, 700);
    memo->Model().SetWordWrap(wrap);
    memo->Model().SetScrollBars(wrap ? ScrollBarMode::Vertical : ScrollBarMode::Both);
    memo->Model().SetText(text);
    memo->show();
    memo->setFocus();
    QApplication::processEvents();
    return memo;
}

void TypeKeys(benchmark::State& state, MemoControl& memo, const char* label = kAim) {
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&memo, &press);
        QApplication::sendEvent(&memo, &release);
        memo.viewport()->repaint();
    }
    state.SetLabel(label);
}

void BM_TypeAtEndOfMillionCharLine(benchmark::State& state) {
    static const std::string text = bench::ReadText("one-line.txt");
    auto memo = ShowMemo(text, /*wrap=*/state.range(0) != 0);
    memo->Model().SetSelStart(memo->Model().TextLength());
    memo->Model().ScrollCaretIntoView();
    TypeKeys(state, *memo);
}
BENCHMARK(BM_TypeAtEndOfMillionCharLine)
    ->ArgName("wrap")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

void BM_TypeInMiddleOf100MB(benchmark::State& state) {
    static const std::string text = bench::ReadText("big.txt");
    auto memo = ShowMemo(text, /*wrap=*/true);
    memo->Model().SetSelStart(memo->Model().TextLength() / 2);
    memo->Model().ScrollCaretIntoView();
    TypeKeys(state, *memo);
}
BENCHMARK(BM_TypeInMiddleOf100MB)->Unit(benchmark::kMillisecond);

// Not one of the aims: a screen full of 20,000-character lines, wrap off, so that each
// painted line is cut to the visible columns.
void BM_TypeAmongLongLines(benchmark::State& state) {
    static const std::string text = bench::ReadText("long-lines.txt");
    auto memo = ShowMemo(text, /*wrap=*/false);
    memo->Model().SetSelStart(memo->Model().LineStart(500) + 10000);
    memo->Model().ScrollCaretIntoView();
    TypeKeys(state, *memo, "no aim of its own; 40 lines of 20,000 characters on screen");
}
BENCHMARK(BM_TypeAmongLongLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vell
