#pragma once

#include <QString>

#include "platform/Shell.h"

namespace vell {

/// The desktop shell on a freedesktop system: the recently-used list, the desktop's
/// handlers for documents, folders and addresses (xdg-open), programs started detached,
/// and xdg-email for composing mail.
class QtShell final : public Shell {
public:
    /// `recentlyUsedFile` empty: $XDG_DATA_HOME/recently-used.xbel, looked up on each use.
    explicit QtShell(QString recentlyUsedFile = {});
    void AddToRecentDocuments(const std::string& fileName) override;
    void Execute(const std::string& verb, const std::string& file, const std::string& parameters,
                 const std::string& folder) override;
    bool IsFolder(const std::string& path, const std::string& folder) override;
    std::string FolderVerb() override;
    bool CanSendMail() override;
    void SendMail(const MailMessage& message, std::function<void(int result)> done) override;

private:
    QString recentlyUsedFile_;
};

}  // namespace vell
