#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vell {

/// Code-page bytes to a QString through the 256-entry table; lossless for every byte.
QString CodePageToQString(std::string_view bytes);
/// A QString to code-page bytes; characters outside the code page become '?'.
std::string QStringToCodePage(const QString& text);

}  // namespace vell
