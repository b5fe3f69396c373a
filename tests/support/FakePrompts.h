#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Prompts.h"

namespace vell::test {

/// Answers questions from a script and records every message shown.
/// A question without a scripted answer fails the test and answers Cancel.
class FakePrompts final : public Prompts {
public:
    struct Shown {
        MessageKind kind;
        std::string text;
        std::vector<Answer> buttons;
    };

    Answer Message(MessageKind kind, const std::string& text,
                   const std::vector<Answer>& buttons) override;
    std::vector<std::string> OpenFileNames(const FileDialogRequest& request,
                                           bool multiple) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;

    std::deque<Answer> answers;  ///< answers to questions with more than one button
    std::deque<std::vector<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::vector<Shown> shown;
    std::vector<FileDialogRequest> dialogs;
};

}  // namespace vell::test
