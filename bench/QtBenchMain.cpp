#include <benchmark/benchmark.h>

#include <QApplication>

// main() for benchmarks of widgets: Google Benchmark under a QApplication, offscreen
// unless a platform is chosen.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
