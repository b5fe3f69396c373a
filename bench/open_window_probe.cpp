// Starts the real main window on the offscreen platform with one file on its command
// line and exits once the window has shown it: bench/open_bench.sh runs it under
// /usr/bin/time -v for the whole-process wall time and peak memory.
//   open_window_probe FILE
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "app/qt/MainCode.h"
#include "platform/Prompts.h"
#include "text/qt/MemoControl.h"
#include "text/qt/QtClipboard.h"

namespace {

// A message box would wait for a click that never comes: print it and go on.
class PrintedPrompts final : public vell::Prompts {
public:
    vell::Answer Message(vell::MessageKind, const std::string& text,
                         const std::vector<vell::Answer>& buttons) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        shown = true;
        return buttons.front();
    }
    std::vector<std::string> OpenFileNames(const vell::FileDialogRequest&, bool) override {
        return {};
    }
    std::optional<std::string> SaveFileName(const vell::FileDialogRequest&) override {
        return std::nullopt;
    }
    bool shown = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: open_window_probe FILE\n");
        return 2;
    }
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    PrintedPrompts prompts;
    vell::QtClipboard clipboard;
    vell::TMainForm form({&prompts, &clipboard});
    form.SetCommandLine({argv[1]});
    form.show();  // reads the command line
    const double opened = timer.nsecsElapsed() / 1e9;
    form.repaint();
    QApplication::processEvents();
    const double shown = timer.nsecsElapsed() / 1e9;
    std::printf("open %.3f s, shown %.3f s, %zu characters in %zu lines\n", opened, shown,
                form.CurrentMemo()->Model().TextLength(), form.CurrentMemo()->Model().LineCount());
    return prompts.shown ? 1 : 0;
}
