#pragma once

#include <QDialog>
#include <functional>

#include "print/PrintProgress.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vell {

/// The modeless print progress dialog: job title, status line, page label, progress bar
/// and a Cancel button that Esc and Enter also press.
class TPPPrnPrgDlg : public QDialog, public PrintProgressDialog {
    Q_OBJECT
public:
    TPPPrnPrgDlg(std::function<void()> onCancel, QWidget* owner = nullptr);

    QFrame* Bevel;
    QLabel* lblStatus;
    QLabel* lblPageNumber;
    QProgressBar* ProgBar;
    QPushButton* btnCancel;

    void HideCancel() override;
    void ShowWithCaption(const std::string& caption) override;
    void SetStatus(const std::string& text) override;
    void SetPageNumber(const std::string& text) override;
    void SetProgressMax(int maximum) override;
    void StepIt() override;
    void RepaintNow() override;
    void CloseDialog() override;

protected:
    /// Esc presses Cancel; the dialog stays until the job removes it.
    void reject() override;

private:
    std::function<void()> onCancel_;
};

/// Progress dialogs for the print job, and the event pump that lets their Cancel
/// button be clicked between pages.
class QtPrintProgressHost final : public PrintProgressHost {
public:
    std::unique_ptr<PrintProgressDialog> CreateProgressDialog(
        std::function<void()> onCancel) override;
    void ProcessMessages() override;
};

}  // namespace vell
