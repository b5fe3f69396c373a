#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace vell {

/// The desktop shell: the freedesktop recently-used list.
///
/// Files are gathered while a user action runs (a command line of thousands of files,
/// a group) and written to the list in one go when the event loop next runs, or at the
/// latest when the shell goes: one read and one write of the list per action.
class QtShell final : public Shell {
public:
    /// `recentlyUsedFile` empty: $XDG_DATA_HOME/recently-used.xbel, looked up on each use.
    explicit QtShell(QString recentlyUsedFile = {});
    ~QtShell() override;
    QtShell(const QtShell&) = delete;
    QtShell& operator=(const QtShell&) = delete;

    void AddToRecentDocuments(const std::string& fileName) override;

    /// Writes the files gathered so far.
    void Flush();

private:
    QString recentlyUsedFile_;
    std::vector<std::string> pending_;
    QObject context_;  ///< cancels a scheduled write when the shell goes first
};

}  // namespace vell
