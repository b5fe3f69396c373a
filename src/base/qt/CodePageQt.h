#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vell {

/// Code-page bytes to a QString through the 256-entry table; lossless for every byte.
QString CodePageToQString(std::string_view bytes);
/// A QString to code-page bytes; characters outside the code page become '?'.
std::string QStringToCodePage(const QString& text);
/// How many characters of `text` the code page cannot hold; the first of them goes to
/// `first` when there is one.
std::size_t CountOutsideCodePage(const QString& text, char32_t* first = nullptr);

}  // namespace vell
