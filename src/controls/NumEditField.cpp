/*
 * Holds the logic of a numeric edit control, working on the widget through NumEditHost. Value
 * parses the host's text, falls back to `entryValue_` when the text does not parse, and writes the
 * number back in its normal form, so every call to Value may rewrite the text. Each setter calls
 * Validate, which applies OnValidate, then the sign rule, the whole-number rule and the range.
 * AcceptKey filters typed characters and Paste filters clipboard text.
 */
#include "controls/NumEditField.h"

#include <cmath>

#include "base/KeyText.h"
#include "controls/NumEditFormat.h"

namespace vell {

NumEditField::NumEditField(NumEditHost& host, char decimalSeparator)
    : host_(host), decimalSeparator_(decimalSeparator) {}

void NumEditField::SetMinValue(double value) {
    if (value == minValue_)
        return;
    // Outside loading, a minimum above the maximum is ignored. While loading it is taken, so the
    // two limits can be set in either order.
    if (!loading_ && value > maxValue_)
        return;
    minValue_ = value;
    Validate();
}

void NumEditField::SetMaxValue(double value) {
    if (value == maxValue_)
        return;
    if (!loading_ && value < minValue_)
        return;
    maxValue_ = value;
    Validate();
}

double NumEditField::Value() {
    // Text that does not parse gives `entryValue_`.
    const double value = TextToNumber(host_.Text(), decimalSeparator_).value_or(entryValue_);
    SetValue(value);
    return value;
}

void NumEditField::SetValue(double value) {
    const std::string text = NumEditFormat(value, decimalSeparator_);
    // Text already in its normal form is left untouched.
    if (host_.Text() != text)
        host_.SetText(text);
}

std::int32_t NumEditField::IntValue() {
    // With rounding, 2.5 gives 2 and 3.5 gives 4; otherwise the value is cut toward zero, so 2.7
    // gives 2 and -2.7 gives -2.
    return NumberToInt(Value(), roundInt_ ? IntRounding::HalfToEven : IntRounding::TowardZero);
}

void NumEditField::SetAllowFloat(bool allow) {
    if (allow == allowFloat_)
        return;
    allowFloat_ = allow;
    Validate();
}

void NumEditField::SetAllowNegative(bool allow) {
    if (allow == allowNegative_)
        return;
    allowNegative_ = allow;
    Validate();
}

void NumEditField::Validate() {
    if (OnValidate) {
        double newValue = Value();
        // The handler gets the entry value and may change `newValue` through its reference; what
        // it leaves is written back.
        OnValidate(entryValue_, newValue);
        SetValue(newValue);
    }
    // For example, with negatives and fractions both refused, "-3.7" becomes 3.7 here and 3 in the
    // next step, and the range then applies to 3.
    if (!allowNegative_ && Value() < 0)
        SetValue(std::fabs(Value()));
    if (!allowFloat_) {
        const double value = Value();
        if (value != std::trunc(value))
            SetIntValue(IntValue());
    }
    // A minimum and a maximum of 0 together mean no range at all.
    if (minValue_ != 0 || maxValue_ != 0) {
        if (Value() < minValue_)
            SetValue(minValue_);
        if (Value() > maxValue_)
            SetValue(maxValue_);
    }
    SetValue(Value());
}

bool NumEditField::EnteringDuplicateChar(char ch) const {
    // True when the character is already in the text and the selection that typing replaces does
    // not contain it. For example, in "1.5" a second '.' counts as a duplicate, unless ".5" is
    // selected.
    if (host_.Text().find(ch) == std::string::npos)
        return false;
    const std::string selected = host_.SelText();
    return selected.empty() || selected.find(ch) == std::string::npos;
}

bool NumEditField::AcceptKey(char& ch) const {
    if (IsEditingKeyChar(static_cast<unsigned char>(ch)))
        return true;
    if (ch == '-')
        return allowNegative_ && host_.SelStart() == 0 && !EnteringDuplicateChar(ch);
    // The full stop is the decimal point key whatever the locale, typed as the locale's
    // separator so that the text still converts.
    if (ch == '.' || ch == decimalSeparator_) {
        if (!allowFloat_ || EnteringDuplicateChar(decimalSeparator_))
            return false;
        // The key is rewritten in place, so the caller inserts the locale's separator.
        ch = decimalSeparator_;
        return true;
    }
    return ch >= '0' && ch <= '9';
}

bool NumEditField::Paste(const std::optional<std::string>& clipboardText) {
    // Clipboard text that does not parse as a number is refused whole. Accepted text goes in at
    // the caret and is then validated.
    if (!clipboardText || !TextToNumber(*clipboardText, decimalSeparator_))
        return false;
    host_.InsertText(*clipboardText);
    Validate();
    host_.MoveCaretToEnd();
    return true;
}

}  // namespace vell
