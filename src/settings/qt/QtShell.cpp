#include "settings/qt/QtShell.h"

#include <QDateTime>
#include <QFileInfo>

#include "base/qt/QtStrings.h"
#include "settings/qt/RecentlyUsedXbel.h"

namespace vell {

QtShell::QtShell(QString recentlyUsedFile) : recentlyUsedFile_(std::move(recentlyUsedFile)) {}

void QtShell::AddToRecentDocuments(const std::string& fileName) {
    const QString path = QFileInfo(FileNameToQString(fileName)).absoluteFilePath();
    const QString list =
        recentlyUsedFile_.isEmpty() ? DefaultRecentlyUsedPath() : recentlyUsedFile_;
    // The desktop's list is a convenience: failing to update it must not disturb an
    // open or a save, so the reason is dropped.
    AddToRecentlyUsed(list, path, {QStringLiteral("Vell"), QStringLiteral("'vell %u'")},
                      QDateTime::currentDateTimeUtc());
}

}  // namespace vell
