// Opening and saving the 100 MB text in the three forms a file comes in: CR LF in
// Windows-1252 (nothing to convert), LF, and UTF-8. Opening scans the file for its
// format and loads it into the text model; saving converts while streaming out through
// the safe writer. The LF and UTF-8 forms should cost at most 1.2 times the CR LF one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "BenchTexts.h"
#include "app/FileReading.h"
#include "app/PageWriting.h"
#include "text/TextModel.h"

namespace vell::bench {
namespace {

struct Form {
    const char* label;
    const char* file;
};
constexpr Form kForms[] = {
    {"CR LF Windows-1252", "big.txt"}, {"LF", "big-lf.txt"}, {"UTF-8", "big-utf8.txt"}};

const FormatChoice kChoice{true, true, LineEndStyle::CrLf};

std::string TextPath(const char* file) {
    const std::string path = TextsDir() + "/" + file;
    if (::access(path.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "missing %s: run bench/run.sh, which makes the texts\n", path.c_str());
        std::exit(2);
    }
    return path;
}

FileFormat Open(TextModel& model, const std::string& path) {
    DocumentReader reader(path, kChoice);
    model.LoadText([&](char* buffer, std::size_t size) { return reader.Read(buffer, size); });
    return reader.Format();
}

void BM_OpenFile(benchmark::State& state, const Form& form) {
    const std::string path = TextPath(form.file);
    for (auto _ : state) {
        TextModel model;
        benchmark::DoNotOptimize(Open(model, path));
    }
}

void BM_SaveFile(benchmark::State& state, const Form& form) {
    TextModel model;
    const FileFormat format = Open(model, TextPath(form.file));
    // On a memory file system when there is one, so that the figure is the conversion
    // and the writer, not the disk.
    const std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : TextsDir();
    const std::string out = folder + "/.vell-saved-" + form.file;
    for (auto _ : state)
        WriteTextAsHeld(model, out, BackupPolicy::None, format);
    std::remove(out.c_str());
}

// Collects the figures and prints the three forms side by side after the usual report.
class SideBySide : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // The best of the repetitions: on a busy machine the others measure the load.
            const std::string name = run.run_name.function_name;
            const auto found = ms_.find(name);
            const Times times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            if (found == ms_.end())
                ms_[name] = times;
            else
                found->second = {std::min(found->second.wall, times.wall),
                                 std::min(found->second.cpu, times.cpu)};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Wall time and CPU time: on a shared machine the CPU time is the steadier one.
        std::printf("\n%-20s %16s %16s %16s %16s\n", "100 MB text", "open ms (cpu)",
                    "save ms (cpu)", "open x (cpu)", "save x (cpu)");
        const Times open0 = Figure("BM_OpenFile/", kForms[0]);
        const Times save0 = Figure("BM_SaveFile/", kForms[0]);
        for (const Form& form : kForms) {
            const Times open = Figure("BM_OpenFile/", form);
            const Times save = Figure("BM_SaveFile/", form);
            std::printf("%-20s %7.0f (%6.0f) %7.0f (%6.0f) %7.2f (%6.2f) %7.2f (%6.2f)\n",
                        form.label, open.wall, open.cpu, save.wall, save.cpu,
                        Ratio(open.wall, open0.wall), Ratio(open.cpu, open0.cpu),
                        Ratio(save.wall, save0.wall), Ratio(save.cpu, save0.cpu));
        }
    }

private:
    struct Times {
        double wall = 0;
        double cpu = 0;
    };
    static double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }
    Times Figure(const std::string& prefix, const Form& form) const {
        const auto it = ms_.find(prefix + form.file);
        return it == ms_.end() ? Times{} : it->second;
    }
    std::map<std::string, Times> ms_;
};

}  // namespace
}  // namespace vell::bench

int main(int argc, char** argv) {
    using namespace vell::bench;
    for (const Form& form : kForms) {
        benchmark::RegisterBenchmark((std::string("BM_OpenFile/") + form.file).c_str(),
                                     [&form](benchmark::State& s) { BM_OpenFile(s, form); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->Repetitions(5)
            ->UseRealTime();
    }
    for (const Form& form : kForms) {
        benchmark::RegisterBenchmark((std::string("BM_SaveFile/") + form.file).c_str(),
                                     [&form](benchmark::State& s) { BM_SaveFile(s, form); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->Repetitions(5)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    SideBySide reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
