#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vell {

enum class MessageKind { Information, Warning, Error, Confirmation };
enum class Answer { Ok, Cancel, Yes, No, All };

struct FileDialogRequest {
    std::string title;
    std::string folder;    ///< starting folder; empty = the dialog's own choice
    std::string fileName;  ///< proposed name
    /// Filter list in the "Text files (*.txt);;All files (*)" form.
    std::string filters;
    std::string selectedFilter;
};

/// Every modal question the program asks goes through here, so that tests can answer.
/// All texts are UTF-8.
class Prompts {
public:
    virtual ~Prompts() = default;
    /// Shows a message box with the given buttons (the first is the default) and
    /// returns the one pressed; closing the box counts as Cancel, or as the only button.
    virtual Answer Message(MessageKind kind, const std::string& text,
                           const std::vector<Answer>& buttons) = 0;
    /// Open dialog; several names when `multiple`; empty when cancelled.
    virtual std::vector<std::string> OpenFileNames(const FileDialogRequest& request,
                                                   bool multiple) = 0;
    /// Save dialog; nothing when cancelled.
    virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;

    void Inform(const std::string& text) { Message(MessageKind::Information, text, {Answer::Ok}); }
    void Warn(const std::string& text) { Message(MessageKind::Warning, text, {Answer::Ok}); }
    void Fail(const std::string& text) { Message(MessageKind::Error, text, {Answer::Ok}); }
};

}  // namespace vell
