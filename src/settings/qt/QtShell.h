#pragma once

#include <QString>

#include "platform/Shell.h"

namespace vell {

/// The desktop shell: the freedesktop recently-used list.
class QtShell final : public Shell {
public:
    /// `recentlyUsedFile` empty: $XDG_DATA_HOME/recently-used.xbel, looked up on each use.
    explicit QtShell(QString recentlyUsedFile = {});
    void AddToRecentDocuments(const std::string& fileName) override;

private:
    QString recentlyUsedFile_;
};

}  // namespace vell
