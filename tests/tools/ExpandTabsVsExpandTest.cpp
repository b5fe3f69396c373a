// Expand Tabs must agree with the system's `expand -t N` on real text.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tools/ExpandTabs.h"

namespace vell {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string RunExpand(const fs::path& path, int tabSize) {
    const std::string command =
        "LC_ALL=C expand -t " + std::to_string(tabSize) + " '" + path.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "popen failed";
    std::string out;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    // Our result ends every line with a break; expand keeps a missing last one missing.
    if (!out.empty() && out.back() != '\n')
        out += '\n';
    return out;
}

std::string CrLfToLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    }
    return out;
}

/// LF lines of letters, blanks, high code-page bytes and runs of tabs at every column.
fs::path WriteGeneratedText() {
    const fs::path path = fs::temp_directory_path() / ("vell-expand-" + std::to_string(::getpid()));
    std::mt19937 random(12345);
    const std::string alphabet = "abc XYZ\t\t\t\xe9\xa0.;";
    std::string text;
    for (int line = 0; line < 2000; ++line) {
        const int length = static_cast<int>(random() % 130);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        text += '\n';
    }
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(ExpandTabsVsExpand, SameResultOnRealFiles) {
    const fs::path generated = WriteGeneratedText();
    std::vector<fs::path> files = {generated, fs::path(VELL_SOURCE_DIR) / "src/text/TextModel.cpp",
                                   fs::path(VELL_SOURCE_DIR) / "CMakeLists.txt"};
    // A C header written with tabs, present wherever the project builds.
    if (fs::exists("/usr/include/stdio.h"))
        files.emplace_back("/usr/include/stdio.h");
    ASSERT_NE(ReadFile(generated).find('\t'), std::string::npos);

    for (const fs::path& file : files) {
        const std::string text = ReadFile(file);
        ASSERT_FALSE(text.empty()) << file;
        for (int tabSize : {1, 3, 4, 8, 100}) {
            SCOPED_TRACE(file.string() + " with " + std::to_string(tabSize));
            EXPECT_EQ(CrLfToLf(ExpandTabsInLines(text, tabSize)), RunExpand(file, tabSize));
        }
    }
    fs::remove(generated);
}

}  // namespace
}  // namespace vell
