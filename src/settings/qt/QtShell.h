#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace vell {

/// The desktop shell on a freedesktop system: the recently-used list, the desktop's
/// handlers for documents, folders and addresses (xdg-open), programs started detached,
/// and xdg-email for composing mail.
///
/// Files for the recently-used list are gathered while a user action runs (a command
/// line of thousands of files, a group) and written in one go when the event loop next
/// runs, or at the latest when the shell goes: one read and one write per action.
class QtShell final : public Shell {
public:
    /// `recentlyUsedFile` empty: $XDG_DATA_HOME/recently-used.xbel, looked up on each use.
    explicit QtShell(QString recentlyUsedFile = {});
    ~QtShell() override;
    QtShell(const QtShell&) = delete;
    QtShell& operator=(const QtShell&) = delete;

    void AddToRecentDocuments(const std::string& fileName) override;
    void Execute(const std::string& verb, const std::string& file, const std::string& parameters,
                 const std::string& folder) override;
    bool IsFolder(const std::string& path, const std::string& folder) override;
    std::string FolderVerb() override;
    bool CanSendMail() override;
    void SendMail(const MailMessage& message, std::function<void(int result)> done) override;

    /// Writes the files gathered so far.
    void Flush();

private:
    QString recentlyUsedFile_;
    std::vector<std::string> pending_;
    QObject context_;  ///< cancels a scheduled write when the shell goes first
};

}  // namespace vell
