// The page printer laying out the generated 10 MB text (and its first 100,000 lines)
// into recorded pages through the Qt printer device, and writing them to a PDF.
// Without arguments it prints its own figures; bench/print_bench.sh runs it as a
// whole process beside enscript, a2ps (+ ps2pdf) and paps on the same texts.
//   print_bench                      figures for medium.txt and 100,000 lines
//   print_bench layout FILE          one layout, prints "pages seconds"
//   print_bench pdf FILE OUT.pdf     layout and PDF, prints "pages seconds"
#include <sys/resource.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchTexts.h"
#include "print/PagePrinter.h"
#include "print/qt/QtPrintLocale.h"
#include "print/qt/QtPrinterDevice.h"
#include "text/LineBreaks.h"

namespace vell {
namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::vector<std::string> Lines(const std::string& text, std::size_t limit) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(text)) {
        if (lines.size() == limit) {
            break;
        }
        lines.emplace_back(line);
    }
    return lines;
}

struct Run {
    int pages = 0;
    double layoutSeconds = 0;
    double pdfSeconds = 0;
    std::size_t recordedBytes = 0;
};

/// Lays the lines out as the print command does (Letter, 1-inch margins, a header with
/// the page number and file name) and, with `pdf`, replays every page into it.
Run LayOut(std::vector<std::string> lines, const char* pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setResolution(600);
    printer.setOutputFileName(QString::fromUtf8(pdf ? pdf : "/dev/null"));
    QtPrinterDevice device(printer);
    QtPrintLocale locale;
    TPagePrinter prn(device, locale);
    prn.SetMarginTop(1);
    prn.SetMarginBottom(1);
    prn.SetMarginLeft(1);
    prn.SetMarginRight(1);
    prn.SetFileName("medium.txt");
    prn.SetFriendlyHeader("&lPage &p&r&f");
    prn.SetLines(std::move(lines));

    Run run;
    const double start = Now();
    prn.BeginDoc();
    prn.WriteLines(false);
    prn.EndDoc();
    run.layoutSeconds = Now() - start;
    run.pages = prn.GetPageCount();
    for (int p = 1; p <= run.pages; ++p) {
        run.recordedBytes += prn.GetPages(p).ByteSize();
    }
    if (pdf != nullptr) {
        const double pdfStart = Now();
        device.BeginDoc();
        for (int p = 1; p <= run.pages; ++p) {
            if (p > 1) {
                device.NewPage();
            }
            device.DrawPage(prn.GetPages(p));
        }
        device.EndDoc();
        run.pdfSeconds = Now() - pdfStart;
    }
    return run;
}

void Report(const char* name, std::vector<std::string> lines) {
    const std::size_t count = lines.size();
    const std::string pdf = "/tmp/vell-print-bench.pdf";
    const Run layout = LayOut(lines, nullptr);
    const Run whole = LayOut(std::move(lines), pdf.c_str());
    std::printf("%-26s %zu lines -> %d pages\n", name, count, layout.pages);
    std::printf("  layout only      %7.3f s  %9.0f pages/s   recorded pages %.1f MiB\n",
                layout.layoutSeconds, layout.pages / layout.layoutSeconds,
                static_cast<double>(layout.recordedBytes) / (1 << 20));
    const double total = whole.layoutSeconds + whole.pdfSeconds;
    std::printf("  layout + PDF     %7.3f s  %9.0f pages/s   (PDF writing %.3f s)\n", total,
                whole.pages / total, whole.pdfSeconds);
    std::remove(pdf.c_str());
}

}  // namespace
}  // namespace vell

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    using namespace vell;
    if (argc >= 3) {
        std::FILE* in = std::fopen(argv[2], "rb");
        if (in == nullptr) {
            std::perror(argv[2]);
            return 2;
        }
        std::string text;
        char buf[1 << 16];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) {
            text.append(buf, n);
        }
        std::fclose(in);
        const bool pdf = std::strcmp(argv[1], "pdf") == 0 && argc >= 4;
        const Run run = LayOut(Lines(text, SIZE_MAX), pdf ? argv[3] : nullptr);
        std::printf("%d %.3f\n", run.pages, run.layoutSeconds + run.pdfSeconds);
        return 0;
    }
    const std::string text = bench::ReadText("medium.txt");
    Report("medium.txt (10 MB)", Lines(text, SIZE_MAX));
    Report("first 100,000 lines", Lines(text, 100000));
    std::printf("peak resident memory %.0f MiB (both runs, text loaded once)\n",
                PeakResidentKiB() / 1024.0);
    return 0;
}
