#pragma once

#include <QString>
#include <QUrl>
#include <string>
#include <string_view>

namespace vell {

// The logic keeps text for the user (captions, messages, settings) in UTF-8 and file
// names as the file system's bytes; these are the only ways either crosses into Qt or
// back. Document text is neither: it goes through CodePageQt.h.

QString Utf8ToQString(std::string_view utf8);
std::string QStringToUtf8(const QString& text);

/// A file name's bytes as Qt decodes names from the file system, for dialogs, display
/// and QFile. QStringToFileName gives the same bytes back when they are valid in the
/// system's encoding (UTF-8); bytes that are not come back as U+FFFD's encoding.
QString FileNameToQString(const std::string& name);
/// The bytes a file name from Qt (a dialog, a drop, a path) has on the file system.
std::string QStringToFileName(const QString& name);

/// The file name a local "file:" address stands for, byte for byte: the address keeps
/// bytes that are not UTF-8 percent-encoded, which QUrl::toLocalFile would replace.
/// Empty for an address that is not a local file.
std::string LocalFileNameOf(const QUrl& url);

}  // namespace vell
