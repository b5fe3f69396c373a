#pragma once

#include <QDateTime>
#include <QString>

namespace vell {

struct XbelApplication {
    QString name;  ///< e.g. "Vell"
    QString exec;  ///< command line with %u, e.g. "'vell %u'"
};

/// Records that `application` used `filePath` (absolute) in the freedesktop
/// recently-used list at `xbelPath`: updates the file's bookmark or adds one, and
/// keeps every other entry as it was. The file is replaced safely; a list that cannot
/// be parsed is left alone. Returns false, with the reason in `error`, when nothing was
/// written.
bool AddToRecentlyUsed(const QString& xbelPath, const QString& filePath,
                       const XbelApplication& application, const QDateTime& now,
                       QString* error = nullptr);

/// $XDG_DATA_HOME/recently-used.xbel.
QString DefaultRecentlyUsedPath();

}  // namespace vell
