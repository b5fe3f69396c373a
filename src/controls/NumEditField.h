#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vell {

/// The edit control underneath a numeric field: its text and selection (code-page text).
class NumEditHost {
public:
    virtual ~NumEditHost() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual std::size_t SelStart() const = 0;
    virtual std::string SelText() const = 0;
    /// The control's own paste: `text` replaces the selection.
    virtual void InsertText(std::string_view text) = 0;
    virtual void MoveCaretToEnd() = 0;
};

/// Validation hook: sees the value the field had when entered and may change the new one.
using NumValidateEvent = std::function<void(double oldValue, double& newValue)>;

/// The rules of a single-line field that holds one number, apart from any toolkit: key
/// and paste filtering, conversion between text and value, and validation against sign,
/// integrality and a range. Nothing here throws or reports: bad input is corrected.
class NumEditField {
public:
    NumEditField(NumEditHost& host, char decimalSeparator);

    /// Ends loading from a form description; from now on conflicting bounds are ignored.
    void Loaded() { loading_ = false; }
    bool Loading() const { return loading_; }

    double MinValue() const { return minValue_; }
    void SetMinValue(double value);
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double value);

    /// Reads the text (falling back to the entry value when it is not a number) and
    /// writes the value back formatted, so every read normalises the text.
    double Value();
    void SetValue(double value);
    std::int32_t IntValue();
    void SetIntValue(std::int32_t value) { SetValue(value); }

    bool AllowFloat() const { return allowFloat_; }
    void SetAllowFloat(bool allow);
    bool AllowNegative() const { return allowNegative_; }
    void SetAllowNegative(bool allow);
    bool RoundInt() const { return roundInt_; }
    void SetRoundInt(bool round) { roundInt_ = round; }
    bool BeepOnError = true;
    NumValidateEvent OnValidate;

    double EntryValue() const { return entryValue_; }
    char DecimalSeparator() const { return decimalSeparator_; }

    /// Hook, sign, integrality, range, then the formatted text.
    void Validate();

    /// Whether a typed character may go in; '.' is taken as the decimal separator and
    /// `ch` becomes the separator. A rejected key should beep when BeepOnError is on.
    bool AcceptKey(char& ch) const;
    bool EnteringDuplicateChar(char ch) const;

    /// A paste request with the clipboard's text (nothing when it holds none). Returns
    /// whether anything was pasted: only a text that is a number as a whole goes in.
    bool Paste(const std::optional<std::string>& clipboardText);

    /// The field received the focus: remember its value as the entry value.
    void Entered() { entryValue_ = Value(); }
    /// The field is losing the focus.
    void Exiting() { Validate(); }

private:
    NumEditHost& host_;
    char decimalSeparator_;
    bool loading_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
    bool allowFloat_ = true;
    bool allowNegative_ = true;
    bool roundInt_ = true;
    double entryValue_ = 0;
};

}  // namespace vell
