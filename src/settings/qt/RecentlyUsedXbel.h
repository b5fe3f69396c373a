#pragma once

#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

namespace vell {

struct XbelApplication {
    QString name;  ///< e.g. "Vell"
    QString exec;  ///< command line with %u, e.g. "'vell %u'"
};

/// The most bookmarks the list keeps, of all applications together; the ones visited
/// longest ago go first.
constexpr int kMostRecentlyUsed = 1000;

/// Records that `application` used the files `fileNames` (absolute, the file system's
/// bytes, in the order used) in the freedesktop recently-used list at `xbelPath`, in
/// one read and one write however many there are: updates each file's bookmark or adds
/// one, keeps every other entry as it was, and drops the oldest entries beyond
/// kMostRecentlyUsed. The file is replaced safely; a list that cannot be parsed is left
/// alone. Returns false, with the reason in `error`, when nothing was written.
bool AddToRecentlyUsed(const QString& xbelPath, const std::vector<std::string>& fileNames,
                       const XbelApplication& application, const QDateTime& now,
                       QString* error = nullptr);
/// The same for one file given as a Qt path.
bool AddToRecentlyUsed(const QString& xbelPath, const QString& filePath,
                       const XbelApplication& application, const QDateTime& now,
                       QString* error = nullptr);

/// The "file:" address of a file name's bytes; bytes that are not UTF-8 stay
/// percent-encoded as they are.
QString FileAddress(const std::string& fileName);

/// $XDG_DATA_HOME/recently-used.xbel.
QString DefaultRecentlyUsedPath();

}  // namespace vell
