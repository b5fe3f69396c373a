#pragma once

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace vell::bench {

/// The folder of generated benchmark texts: $VELL_BENCH_TEXTS, else bench-texts beside
/// the source tree. Made by bench/make-texts.py (bench/run.sh runs it).
inline std::string TextsDir() {
    if (const char* dir = std::getenv("VELL_BENCH_TEXTS"))
        return dir;
    return std::string(VELL_SOURCE_DIR) + "/../bench-texts";
}

inline std::string ReadText(const std::string& name) {
    const std::string path = TextsDir() + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "missing " << path << ": run bench/run.sh, which makes the texts\n";
        std::exit(2);
    }
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

/// Resident memory of this process in bytes.
inline long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

}  // namespace vell::bench
