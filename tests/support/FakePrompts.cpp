/*
 * Serves the scripted answers of FakePrompts. Each call records what was asked, then pops the
 * oldest answer from the queue for its kind. An empty queue fails the running test with
 * ADD_FAILURE and returns a refusal: Cancel, no names, or no name.
 */
#include "support/FakePrompts.h"

#include <gtest/gtest.h>

namespace vell::test {

Answer FakePrompts::Message(MessageKind kind, const std::string& text,
                            const std::vector<Answer>& buttons) {
    shown.push_back({kind, text, buttons});
    // A message with a single button needs no script, since that button is the answer, so such
    // messages never take a queued answer.
    if (buttons.size() == 1)
        return buttons.front();
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

// The multiple flag is ignored; the scripted list alone decides how many names come back.
std::vector<std::string> FakePrompts::OpenFileNames(const FileDialogRequest& request, bool) {
    dialogs.push_back(request);
    if (openAnswers.empty()) {
        ADD_FAILURE() << "unexpected open dialog: " << request.title;
        return {};
    }
    auto names = openAnswers.front();
    openAnswers.pop_front();
    return names;
}

std::optional<std::string> FakePrompts::SaveFileName(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (saveAnswers.empty()) {
        ADD_FAILURE() << "unexpected save dialog: " << request.title;
        return std::nullopt;
    }
    auto name = saveAnswers.front();
    saveAnswers.pop_front();
    return name;
}

}  // namespace vell::test
