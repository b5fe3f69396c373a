#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vell {

class TNumEdit;

/// Asks for one whole number within a range.
class TIntEntryDlg : public QDialog {
    Q_OBJECT
public:
    explicit TIntEntryDlg(QWidget* owner);

    QFrame* Bevel1;
    QLabel* lblPrompt;
    TNumEdit* NumEdit;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    /// Validates the field as leaving it would, so the number lies within the range.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
};

/// Shows the integer entry dialog with `value` in the range `minimum` to `maximum`.
/// True when the user confirmed; `value` then holds the number entered.
bool InputInteger(QWidget* owner, const QString& caption, const QString& prompt, int& value,
                  int minimum, int maximum);

}  // namespace vell
