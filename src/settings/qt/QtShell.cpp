#include "settings/qt/QtShell.h"

#include <QDateTime>
#include <QTimer>

#include "base/CurrentFolder.h"
#include "settings/qt/RecentlyUsedXbel.h"

namespace vell {

QtShell::QtShell(QString recentlyUsedFile) : recentlyUsedFile_(std::move(recentlyUsedFile)) {}

QtShell::~QtShell() {
    Flush();
}

void QtShell::AddToRecentDocuments(const std::string& fileName) {
    if (pending_.empty())
        QTimer::singleShot(0, &context_, [this] { Flush(); });
    pending_.push_back(AbsoluteFileName(fileName, CurrentFolder()));
}

void QtShell::Flush() {
    if (pending_.empty())
        return;
    std::vector<std::string> names;
    names.swap(pending_);
    const QString list =
        recentlyUsedFile_.isEmpty() ? DefaultRecentlyUsedPath() : recentlyUsedFile_;
    // The desktop's list is a convenience: failing to update it must not disturb an
    // open or a save, so the reason is dropped.
    AddToRecentlyUsed(list, names, {QStringLiteral("Vell"), QStringLiteral("'vell %u'")},
                      QDateTime::currentDateTimeUtc());
}

}  // namespace vell
