#pragma once

#include "platform/Prompts.h"

class QWidget;

namespace vell {

/// Message boxes and file dialogs of the desktop, parented to the active window.
class QtPrompts final : public Prompts {
public:
    Answer Message(MessageKind kind, const std::string& text,
                   const std::vector<Answer>& buttons) override;
    std::vector<std::string> OpenFileNames(const FileDialogRequest& request,
                                           bool multiple) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
};

}  // namespace vell
