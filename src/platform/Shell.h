#pragma once

#include <functional>
#include <string>

namespace vell {

/// A message handed to the user's mail program: no recipients, no subject.
struct MailMessage {
    std::string Body;        ///< UTF-8
    std::string Attachment;  ///< UTF-8 text sent as an attached file; empty: none
};

/// The desktop shell, as far as the logic hands work to it. Nothing here reports a
/// failure: what the shell is asked to do is a convenience or runs on its own.
class Shell {
public:
    virtual ~Shell() = default;
    /// Adds a file to the desktop's list of recently used documents.
    virtual void AddToRecentDocuments(const std::string& fileName) = 0;
    /// Performs `verb` ("open" or "explore") on a file, folder, program or address with
    /// the parameters as typed, in the working folder `folder`. Does not wait.
    virtual void Execute(const std::string& verb, const std::string& file,
                         const std::string& parameters, const std::string& folder) = 0;
    /// Whether `path`, taken relative to `folder`, names an existing folder.
    virtual bool IsFolder(const std::string& path, const std::string& folder) = 0;
    /// The desktop's default action for folders, as a verb; empty when it cannot be read.
    virtual std::string FolderVerb() = 0;
    /// Whether the desktop offers a way to compose mail.
    virtual bool CanSendMail() = 0;
    /// Opens the mail program's compose window with the message and returns at once;
    /// `done` gets the result later: 0 sent, 1 abandoned (or no mail program), any
    /// other value an error code.
    virtual void SendMail(const MailMessage& message, std::function<void(int result)> done) = 0;
};

}  // namespace vell
