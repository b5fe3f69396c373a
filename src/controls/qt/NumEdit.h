#pragma once

#include <QLineEdit>

#include "controls/NumEditField.h"

namespace vell {

/// A single-line edit that holds one number: typed keys and pasted text are filtered,
/// and the value is validated when the focus leaves (see NumEditField for the rules).
class TNumEdit : public QLineEdit, private NumEditHost {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    /// Ends the set-up of the field's properties; from now on a lower bound above the
    /// upper one (and the reverse) is ignored.
    void Loaded() { field_.Loaded(); }

    double MinValue() const { return field_.MinValue(); }
    void SetMinValue(double value) { field_.SetMinValue(value); }
    double MaxValue() const { return field_.MaxValue(); }
    void SetMaxValue(double value) { field_.SetMaxValue(value); }
    double Value() { return field_.Value(); }
    void SetValue(double value) { field_.SetValue(value); }
    int IntValue() { return field_.IntValue(); }
    void SetIntValue(int value) { field_.SetIntValue(value); }
    bool AllowFloat() const { return field_.AllowFloat(); }
    void SetAllowFloat(bool allow) { field_.SetAllowFloat(allow); }
    bool AllowNegative() const { return field_.AllowNegative(); }
    void SetAllowNegative(bool allow) { field_.SetAllowNegative(allow); }
    bool RoundInt() const { return field_.RoundInt(); }
    void SetRoundInt(bool round) { field_.SetRoundInt(round); }
    bool BeepOnError() const { return field_.BeepOnError; }
    void SetBeepOnError(bool beep) { field_.BeepOnError = beep; }
    void SetOnValidate(NumValidateEvent handler) { field_.OnValidate = std::move(handler); }

    void Validate() { field_.Validate(); }
    /// Pastes the clipboard's text if it is a number as a whole (every paste comes here).
    void PasteNumber();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Sounds a rejected key; virtual so that tests can hear it.
    virtual void Beep();

private:
    // NumEditHost
    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::size_t SelStart() const override;
    std::string SelText() const override;
    void InsertText(std::string_view text) override;
    void MoveCaretToEnd() override;

    void PasteFrom(const QString* text);

    NumEditField field_;
    // Between receiving the focus and losing it to another control; a pop-up menu or a
    // switch to another window neither leaves nor re-enters the field.
    bool entered_ = false;
};

}  // namespace vell
