// One undo scenario on the generated 100 MB text, in a process of its own so that its
// peak memory is its own: the time of each action and the process's peak resident size.
//   undo_probe sort      Sort the whole text, Undo, Redo
//   undo_probe replace   Replace All of a common word from the start, Undo
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "BenchTexts.h"
#include "platform/Prompts.h"
#include "platform/qt/QtLocaleServices.h"
#include "search/SearchPage.h"
#include "text/TextModel.h"
#include "tools/SortLines.h"

namespace vell {
namespace {

// Reads the VmHWM line of /proc/self/status, the peak resident size in kB, and returns it in
// bytes; returns 0 when the file cannot be read or has no such line, as on systems without /proc.
long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb * 1024;
        }
    }
    return 0;
}

template <class Body>
void Timed(const char* name, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    // The peak is read after the action, so each printed line shows the high-water mark up to and
    // including that action.
    body();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%-8s %7.3f s   peak so far %6.0f MB\n", name, took.count(),
                static_cast<double>(PeakResidentBytes()) / 1e6);
}

// Shows the one model to the search code as a single page that is always visible; every page index
// maps to it, and activating a page or setting the busy cursor does nothing.
class OnePage final : public SearchPages {
public:
    explicit OnePage(TextModel& model) : model_(model) {}
    int PageCount() const override { return 1; }
    bool IsTabVisible(int) const override { return true; }
    TextControl& Control(int) override { return model_; }
    void ActivatePage(int) override {}
    void SetBusyCursor(bool) override {}

private:
    TextModel& model_;
};

// Answers Cancel to every message and gives no file names, so a run never stops to wait for input.
class NoPrompts final : public Prompts {
public:
    Answer Message(MessageKind, const std::string&, const std::vector<Answer>&) override {
        return Answer::Cancel;
    }
    std::vector<std::string> OpenFileNames(const FileDialogRequest&, bool) override { return {}; }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override {
        return std::nullopt;
    }
};

}  // namespace
}  // namespace vell

int main(int argc, char** argv) {
    using namespace vell;
    // With no argument the sort scenario runs; any argument other than sort runs the replace
    // scenario.
    const std::string scenario = argc > 1 ? argv[1] : "sort";
    const std::string path = bench::TextsDir() + "/big.txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "missing " << path << ": run bench/make-texts.py\n";
        // Exit code 2 sets a missing text apart from a normal finish.
        return 2;
    }
    TextModel model;
    model.LoadText([&in](char* buffer, std::size_t size) {
        in.read(buffer, static_cast<std::streamsize>(size));
        // gcount is the number of bytes the last read actually delivered, fewer than size at the
        // end of the file and 0 after it.
        return static_cast<std::size_t>(in.gcount());
    });
    // The text length after loading is the base for the final ratio, which divides the peak bytes
    // by it.
    const double size = static_cast<double>(model.TextLength());
    std::printf("text %.0f MB, loaded: peak %.0f MB\n", size / 1e6,
                static_cast<double>(PeakResidentBytes()) / 1e6);
    if (scenario == "sort") {
        Timed("Sort", [&] { SortLines(model, QtLocaleServices()); });
        Timed("Undo", [&] { model.Undo(); });
        Timed("Redo", [&] { model.Redo(); });
    } else {
        FindOptions options;
        options.FindEditText = "the";
        options.ReplaceEditText = "THE";
        options.FindReplaceAll = true;
        options.PromptOnReplace = false;
        OnePage pages(model);
        NoPrompts prompts;
        Timed("Replace", [&] { SearchPage(pages, prompts, options, SearchMode::Replace, 0, 0); });
        Timed("Undo", [&] { model.Undo(); });
    }
    std::printf("history %.0f MB; peak %.2f x the text\n",
                static_cast<double>(model.History().Bytes()) / 1e6,
                static_cast<double>(PeakResidentBytes()) / size);
    return 0;
}
