/*
 * Stands in for the desktop shell in tests. Each recent document, execution and mail is appended
 * to a public vector in call order. IsFolder, FolderVerb and CanSendMail answer from fields the
 * test sets beforehand. SendMail never completes on its own: the test takes a callback from
 * pendingMail and calls it with the result code when it chooses.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace vell::test {

/// Records what the logic asks of the desktop; folders and mail are set by the test.
class FakeShell final : public Shell {
public:
    struct Execution {
        std::string verb, file, parameters, folder;
        bool operator==(const Execution&) const = default;
    };

    void AddToRecentDocuments(const std::string& fileName) override { added.push_back(fileName); }
    void Execute(const std::string& verb, const std::string& file, const std::string& parameters,
                 const std::string& folder) override {
        executed.push_back({verb, file, parameters, folder});
    }
    // The path must match a listed folder exactly; the second argument is not used.
    bool IsFolder(const std::string& path, const std::string&) override {
        for (const std::string& f : folders)
            if (f == path)
                return true;
        return false;
    }
    std::string FolderVerb() override { return folderVerb; }
    bool CanSendMail() override { return canSendMail; }
    void SendMail(const MailMessage& message, std::function<void(int)> done) override {
        mail.push_back(message);
        // The callback is stored, not called, so the code under test sees the mail as still being
        // sent until the test invokes it.
        pendingMail.push_back(std::move(done));
    }

    std::vector<std::string> added;
    std::vector<Execution> executed;
    std::vector<std::string> folders;
    std::string folderVerb = "open";
    bool canSendMail = true;
    std::vector<MailMessage> mail;
    /// The results not yet delivered, oldest first.
    std::vector<std::function<void(int)>> pendingMail;
};

}  // namespace vell::test
