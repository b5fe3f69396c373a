#include "base/FileNames.h"

#include <algorithm>

namespace vell {

namespace {

std::size_t ComponentStart(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t ExtensionStart(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot < ComponentStart(name))
        return name.size();
    return dot;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string FileExtension(std::string_view name) {
    return std::string(name.substr(ExtensionStart(name)));
}

std::string ExtractFileName(std::string_view name) {
    return std::string(name.substr(ComponentStart(name)));
}

std::string ExtractFileDir(std::string_view name) {
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    if (slash == 0)
        return "/";
    return std::string(name.substr(0, slash));
}

std::string BackupFileName(std::string_view name) {
    return std::string(name.substr(0, ExtensionStart(name))) + ".BAK";
}

std::string WithDefaultExtension(std::string_view name) {
    std::string result(name);
    if (ExtensionStart(name) == name.size())
        result += ".txt";
    return result;
}

std::string TrimName(std::string_view name) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    return std::string(name);
}

bool SameExtension(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiUpper(x) == AsciiUpper(y);
           });
}

}  // namespace vell
