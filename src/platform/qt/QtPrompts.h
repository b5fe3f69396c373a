#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Prompts.h"

namespace vell {

/// Message boxes and file dialogs of the desktop, owned by the open modal dialog, else by
/// the main window, and centred over their owner.
class QtPrompts final : public Prompts {
public:
    /// The main window: the owner of every box no dialog is open for. Until it is set (and
    /// while it is hidden) the active window owns them.
    void SetOwner(QWidget* owner) { owner_ = owner; }
    QWidget* DialogParent() const;

    Answer Message(MessageKind kind, const std::string& text,
                   const std::vector<Answer>& buttons) override;
    std::vector<std::string> OpenFileNames(const FileDialogRequest& request,
                                           bool multiple) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace vell
