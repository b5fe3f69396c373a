#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "search/FindOptions.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vell {

class Prompts;
class TextControl;

/// The Find and Replace dialog: gathers the search options and nothing else.
///
/// Laid out at the desktop's font and scale. Controls that a mode does not use are
/// hidden and disabled.
class TFindDlg : public QDialog {
    Q_OBJECT
public:
    TFindDlg(QWidget* parent, Prompts& prompts, const QString& caption, SearchMode mode);

    /// Fills both edits and the six check boxes.
    void SetOptions(const FindOptions& options);
    /// `options` with both edit texts and all six check boxes as they now stand,
    /// the hidden ones included.
    FindOptions Options(FindOptions options) const;
    SearchMode Mode() const { return mode_; }

    QLabel* FindLabel;
    QLineEdit* FindEdit;
    QLabel* ReplaceLabel;
    QLineEdit* ReplaceEdit;
    QCheckBox* cbMatchCase;
    QCheckBox* cbFromCursor;
    QCheckBox* cbPromptOnReplace;
    QCheckBox* cbAsciiCodes;
    QCheckBox* cbFindInAllFiles;
    QCheckBox* cbReplaceAll;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnSwap;

public Q_SLOTS:
    void FindEditChange();
    void btnOKClick();
    void btnSwapClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    /// The OK rule: a non-empty find text, or with ASCII Codes valid code lists.
    bool InputAcceptable() const;
    /// The key filter of both edits while ASCII Codes is checked.
    bool FindEditKeyPress(const QString& typed) const;

    Prompts& prompts_;
    SearchMode mode_;
    bool shownOnce_ = false;
};

/// Shows the dialog for `mode`, filled from `options` (the find box preset from the
/// cursor of `current` when FindTextAtCursor is on). Returns the confirmed options, or
/// nothing when cancelled.
std::optional<FindOptions> ExecuteFindDialog(QWidget* parent, Prompts& prompts,
                                             const QString& caption, SearchMode mode,
                                             const FindOptions& options,
                                             const TextControl& current);

}  // namespace vell
