// Typing 1,000 keys into the generated 100 MB text with the crash journal on and off:
// the slowest key, the slowest flush (run at each pause, here every 50 keys) and the
// bytes the journal's folder holds at the end.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "BenchTexts.h"
#include "app/RecoveryJournal.h"
#include "text/TextModel.h"

namespace vell {
namespace {

using Clock = std::chrono::steady_clock;

// Turns a clock duration into milliseconds as a double, so 1,500 microseconds gives 1.5.
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Run(bool recovery, const std::string& folder) {
    std::ifstream in(bench::TextsDir() + "/big.txt", std::ios::binary);
    if (!in) {
        std::cerr << "missing big.txt: run bench/make-texts.py\n";
        std::exit(2);
    }
    TextModel model;
    // The reader hands back gcount(), so the last, short read reports only the bytes actually
    // read.
    model.LoadText([&in](char* buffer, std::size_t size) {
        in.read(buffer, static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(in.gcount());
    });
    // The folder is emptied before any recorder is made, so files left by an earlier run are not
    // counted in the journal size.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::unique_ptr<RecoveryRecorder> recorder;
    if (recovery)
        recorder = std::make_unique<RecoveryRecorder>(model, folder + "/1-1.journal");
    // The caret goes to the middle of the text, about 50 MB in.
    model.SetSelStart(model.TextLength() / 2);
    double slowestKey = 0, slowestFlush = 0;
    for (int key = 0; key < 1000; ++key) {
        const auto start = Clock::now();
        // Every seventh key (6, 13, 20, ...) is a space and the rest are "k": 142 spaces in 1,000
        // keys.
        model.TypeText(key % 7 == 6 ? " " : "k");
        slowestKey = std::max(slowestKey, Ms(Clock::now() - start));
        // Flushes follow keys 49, 99, ... 999, which makes 20 of them, and only with the journal
        // on.
        if (recorder && key % 50 == 49) {
            const auto flush = Clock::now();
            recorder->Flush();
            slowestFlush = std::max(slowestFlush, Ms(Clock::now() - flush));
        }
    }
    std::uintmax_t bytes = 0;
    if (recorder) {
        // The folder is measured only after Drain; with recovery off the byte count stays 0.
        recorder->File()->Drain();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            bytes += entry.file_size();
    }
    std::printf("recovery %-3s slowest key %6.3f ms  slowest flush %7.1f ms  journal %.1f MB\n",
                recovery ? "on" : "off", slowestKey, slowestFlush,
                static_cast<double>(bytes) / 1e6);
}

}  // namespace
}  // namespace vell

int main() {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "vell-recovery-probe").string();
    // Both runs share one folder, which each run clears first and which is removed at the end.
    vell::Run(false, folder);
    vell::Run(true, folder);
    std::filesystem::remove_all(folder);
    return 0;
}
