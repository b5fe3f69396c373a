#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vell {

/// The progress dialog as the print job drives it; the window lives in the Qt layer.
class PrintProgressDialog {
public:
    virtual ~PrintProgressDialog() = default;
    /// Disables and hides the Cancel button and cuts the button row off the dialog.
    virtual void HideCancel() = 0;
    /// Shows the dialog (modeless) with `caption` as its title.
    virtual void ShowWithCaption(const std::string& caption) = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual void SetPageNumber(const std::string& text) = 0;
    virtual void SetProgressMax(int maximum) = 0;
    virtual void StepIt() = 0;
    /// Paints the dialog at once when it is showing.
    virtual void RepaintNow() = 0;
    virtual void CloseDialog() = 0;
};

/// What the print job needs of the application: a progress dialog whose Cancel button
/// calls `onCancel`, and a way to let pending window events through between pages.
class PrintProgressHost {
public:
    virtual ~PrintProgressHost() = default;
    virtual std::unique_ptr<PrintProgressDialog> CreateProgressDialog(
        std::function<void()> onCancel) = 0;
    virtual void ProcessMessages() = 0;
};

}  // namespace vell
