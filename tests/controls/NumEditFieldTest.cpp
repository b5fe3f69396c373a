#include "controls/NumEditField.h"

#include <gtest/gtest.h>

namespace vell {
namespace {

// Mimics an edit control: SetText drops the selection, and InsertText replaces the selection and
// leaves the caret just after what it inserted, which is the state Paste relies on.
struct FakeEdit final : NumEditHost {
    std::string text = "0";
    std::size_t selStart = 0;
    std::size_t selLength = 0;

    std::string Text() const override { return text; }
    void SetText(std::string_view value) override {
        text = std::string(value);
        selStart = selLength = 0;
    }
    std::size_t SelStart() const override { return selStart; }
    std::string SelText() const override { return text.substr(selStart, selLength); }
    void InsertText(std::string_view value) override {
        text.replace(selStart, selLength, value);
        selStart += value.size();
        selLength = 0;
    }
    void MoveCaretToEnd() override {
        selStart = text.size();
        selLength = 0;
    }
    // Not part of NumEditHost; tests call it to set up the selection a key or paste acts on.
    void Select(std::size_t start, std::size_t length) {
        selStart = start;
        selLength = length;
    }
};

// All three default to true, so a case names only the rule it switches off, using designated
// initializers.
struct Options {
    bool allowNegative = true;
    bool allowFloat = true;
    bool roundInt = true;
};

struct Field {
    FakeEdit edit;
    // Declared after edit, so edit is already constructed when the field is given it. The '.' is
    // the decimal separator that the field types and accepts.
    NumEditField field{edit, '.'};
    // Setting these rules validates the current text, which is still the initial "0" here, so
    // building a Field leaves the text a valid number.
    explicit Field(Options o = {}) {
        field.SetAllowNegative(o.allowNegative);
        field.SetAllowFloat(o.allowFloat);
        field.SetRoundInt(o.roundInt);
    }
};

// Reading a value rewrites the text in normal form: "007" becomes "7" and "12.50" becomes "12.5".
TEST(NumEditField, ReadingValueNormalisesTextAndFallsBackToEntryValue) {
    Field f;
    f.edit.text = "007";
    EXPECT_EQ(f.field.Value(), 7);
    EXPECT_EQ(f.edit.text, "7");

    f.edit.text = "12.50";
    f.field.Entered();
    EXPECT_EQ(f.field.EntryValue(), 12.5);
    // Empty or unparsable text yields the value saved by Entered(): "" gives 12.5, and "x" gives
    // IntValue 12.
    f.edit.text = "";
    EXPECT_EQ(f.field.Value(), 12.5);
    EXPECT_EQ(f.edit.text, "12.5");
    f.edit.text = "x";
    EXPECT_EQ(f.field.IntValue(), 12);
}

// 3000000000 does not fit in 32 bits, so IntValue saturates at INT32_MAX, or at INT32_MIN for the
// negative value.
TEST(NumEditField, IntValueClampsToThe32BitRange) {
    Field f;
    f.edit.text = "3000000000";
    EXPECT_EQ(f.field.IntValue(), 2147483647);
    f.edit.text = "-3000000000";
    EXPECT_EQ(f.field.IntValue(), -2147483647 - 1);
    f.field.SetIntValue(-42);
    EXPECT_EQ(f.edit.text, "-42");
}

TEST(NumEditField, KeyFilter) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t selStart;
        std::size_t selLength;
        Options options;
        char key;
        bool accepted;
    };
    // A minus is accepted only at position 0, and only when no minus stays outside the selection.
    // A point is accepted only when no point stays outside the selection. Control keys pass; other
    // non-digits are refused.
    const Case cases[] = {
        {"minus after a digit", "5", 1, 0, {}, '-', false},
        {"minus at the start", "5", 0, 0, {}, '-', true},
        {"minus over a selected minus", "-5", 0, 2, {}, '-', true},
        {"second minus at the start", "-5", 0, 0, {}, '-', false},
        {"minus when negatives are off", "5", 0, 0, {.allowNegative = false}, '-', false},
        {"minus with a selection not at the start", "15", 1, 1, {}, '-', false},
        {"second point", "1.5", 3, 0, {}, '.', false},
        {"point over a selected point", "1.5", 1, 2, {}, '.', true},
        {"point with a selection without one", "1.5", 2, 1, {}, '.', false},
        {"first point", "15", 1, 0, {}, '.', true},
        {"point when fractions are off", "15", 1, 0, {.allowFloat = false}, '.', false},
        {"digit", "15", 2, 0, {}, '7', true},
        {"backspace", "15", 2, 0, {}, '\b', true},
        {"delete", "15", 0, 0, {}, '\x7f', true},
        {"enter", "15", 2, 0, {}, '\r', true},
        {"letter", "15", 2, 0, {}, 'e', false},
        {"plus", "15", 0, 0, {}, '+', false},
        {"comma", "15", 1, 0, {}, ',', false},
        {"space", "15", 1, 0, {}, ' ', false},
        {"byte above 127", "15", 1, 0, {}, '\xB2', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f(c.options);
        f.edit.text = c.text;
        f.edit.Select(c.selStart, c.selLength);
        char key = c.key;
        EXPECT_EQ(f.field.AcceptKey(key), c.accepted);
        // With '.' as the separator, AcceptKey must leave the key unchanged.
        EXPECT_EQ(key, c.key);
    }
}

// With ',' as the separator, the '.' key is rewritten in place to ','. Once the text holds a ',',
// both keys count as a second separator and are refused.
TEST(NumEditField, PointKeyTypesTheLocaleSeparator) {
    FakeEdit edit;
    NumEditField field(edit, ',');
    edit.text = "1";
    edit.Select(1, 0);
    char key = '.';
    EXPECT_TRUE(field.AcceptKey(key));
    EXPECT_EQ(key, ',');
    edit.text = "1,5";
    key = '.';
    EXPECT_FALSE(field.AcceptKey(key));
    key = ',';
    EXPECT_FALSE(field.AcceptKey(key));
}

// Answers whether the character already appears outside the selection. In "1.5" with "1" selected
// the point is still outside, so it counts; with the point selected it does not.
TEST(NumEditField, DuplicateTest) {
    Field f;
    f.edit.text = "1.5";
    EXPECT_TRUE(f.field.EnteringDuplicateChar('.'));
    EXPECT_FALSE(f.field.EnteringDuplicateChar('-'));
    f.edit.Select(0, 1);  // "1" selected, the point outside
    EXPECT_TRUE(f.field.EnteringDuplicateChar('.'));
    f.edit.Select(1, 1);
    EXPECT_FALSE(f.field.EnteringDuplicateChar('.'));
}

TEST(NumEditField, ValidateOnLeaving) {
    struct Case {
        const char* name;
        Options options;
        double min;
        double max;
        const char* entered;  // text when the field received the focus
        const char* left;     // text when it loses it
        const char* result;
    };
    // Both bounds 0 means no range. A minimum of 0 with a maximum of 50 still clamps -3 up to 0.
    // Without negatives, -5 first becomes 5 and is then clamped to 3. Rounding goes half to even:
    // 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {
        {"below the minimum", {}, 1, 10, "5", "0", "1"},
        {"above the maximum", {}, 1, 10, "5", "11", "10"},
        {"inside the range", {}, 1, 10, "5", "7", "7"},
        {"no range when both bounds are 0", {}, 0, 0, "5", "-123456.5", "-123456.5"},
        {"only a maximum", {}, 0, 50, "5", "-3", "0"},
        {"cleared field restores the entry value", {}, 1, 10, "6", "", "6"},
        {"text that is not a number", {}, 0, 0, "6", "1-2", "6"},
        {"negative becomes its absolute value", {.allowNegative = false}, 0, 0, "1", "-5", "5"},
        {"absolute value before the range", {.allowNegative = false}, 1, 3, "1", "-5", "3"},
        {"fraction rounds half to even", {.allowFloat = false}, 0, 0, "1", "2.5", "2"},
        {"fraction rounds", {.allowFloat = false}, 0, 0, "1", "3.5", "4"},
        {"fraction truncates", {.allowFloat = false, .roundInt = false}, 0, 0, "1", "3.5", "3"},
        {"fraction kept", {}, 0, 0, "1", "3.50", "3.5"},
        {"fractional bound kept", {.allowFloat = false}, 0.5, 10, "1", "0", "0.5"},
        {"normalised", {}, 0, 0, "1", "1e3", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f(c.options);
        // The maximum is set before the minimum and the field is never Loaded(), so every pair in
        // the table is accepted as given.
        f.field.SetMaxValue(c.max);
        f.field.SetMinValue(c.min);
        f.edit.text = c.entered;
        f.field.Entered();
        f.edit.text = c.left;
        f.field.Exiting();
        EXPECT_EQ(f.edit.text, c.result);
    }
}

TEST(NumEditField, ValidationHookRunsFirst) {
    Field f({.allowNegative = false, .allowFloat = false});
    f.field.SetMaxValue(40);
    f.edit.text = "7";
    f.field.Entered();
    double seenOld = 0;
    double seenNew = 0;
    f.field.OnValidate = [&](double oldValue, double& newValue) {
        seenOld = oldValue;
        seenNew = newValue;
        newValue = -42.5;
    };
    f.edit.text = "9";
    f.field.Validate();
    EXPECT_EQ(seenOld, 7);
    EXPECT_EQ(seenNew, 9);
    // -42.5 -> 42.5 -> 42 -> 40: the later rules see what the hook gave.
    EXPECT_EQ(f.edit.text, "40");

    // A maximum of 0 with a minimum of 0 removes the range. Validate runs the hook again, so -42.5
    // gives 42.5, then 42, with no cap at 40.
    f.field.SetMaxValue(0);
    f.field.Validate();
    EXPECT_EQ(f.edit.text, "42");
}

// A fresh field starts in the loading state. A bound set while loading is taken even if it crosses
// the other bound.
TEST(NumEditField, BoundsWithAndWithoutTheLoadingFlag) {
    Field f;
    ASSERT_TRUE(f.field.Loading());
    // While loading, a minimum above the maximum is taken (forms set it first).
    f.field.SetMinValue(5);
    EXPECT_EQ(f.field.MinValue(), 5);
    f.field.SetMaxValue(3);
    EXPECT_EQ(f.field.MaxValue(), 3);
    // The text starts at "0": the minimum of 5 raises it to 5, then the maximum of 3 lowers it to
    // 3.
    EXPECT_EQ(f.edit.text, "3") << "setting a bound validates: raised to 5, lowered to 3";

    Field g;
    // After Loaded(), a bound that would cross the other is dropped, and the earlier value stays.
    g.field.Loaded();
    g.field.SetMaxValue(3);
    g.field.SetMinValue(5);
    EXPECT_EQ(g.field.MinValue(), 0) << "a minimum above the maximum is ignored";
    g.field.SetMinValue(2);
    g.field.SetMaxValue(1);
    EXPECT_EQ(g.field.MaxValue(), 3) << "a maximum below the minimum is ignored";
    // The minimum of 2 was accepted and raised the text from 0 to 2. The rejected maximum of 1
    // changed nothing.
    EXPECT_EQ(g.edit.text, "2");

    // Maximum first, then minimum: both take effect from the defaults.
    Field h;
    h.field.Loaded();
    h.field.SetMaxValue(96);
    h.field.SetMinValue(1);
    EXPECT_EQ(h.field.MinValue(), 1);
    EXPECT_EQ(h.field.MaxValue(), 96);
}

TEST(NumEditField, TogglingSignAndFractionRulesValidates) {
    Field f;
    f.edit.text = "-2.5";
    f.field.SetAllowNegative(false);
    EXPECT_EQ(f.edit.text, "2.5");
    f.field.SetAllowFloat(false);
    EXPECT_EQ(f.edit.text, "2");
    f.edit.text = "2.5";
    // Unlike the sign and fraction setters, SetRoundInt does not revalidate the text.
    f.field.SetRoundInt(false);  // only stored
    EXPECT_EQ(f.edit.text, "2.5");
}

TEST(NumEditField, Paste) {
    struct Case {
        const char* name;
        Options options;
        const char* text;
        std::size_t selStart;
        std::size_t selLength;
        std::optional<std::string> clipboard;
        bool pasted;
        const char* result;
    };
    // A paste inserts at the selection, then validates the whole text. Pasting "-5" at position 1
    // of "12" gives "1-52", which is not a number, so the field falls back to the entry value 9.
    const Case cases[] = {
        {"no text on the clipboard", {}, "12", 2, 0, std::nullopt, false, "12"},
        {"not a number", {}, "12", 2, 0, "abc", false, "12"},
        {"exponent into an empty field", {}, "", 0, 0, "1e3", true, "1000"},
        {"over the whole text, rounded", {.allowFloat = false}, "7", 0, 1, "2.5", true, "2"},
        {"rounded up", {.allowFloat = false}, "7", 0, 1, "3.5", true, "4"},
        {"truncated", {.allowFloat = false, .roundInt = false}, "7", 0, 1, "3.5", true, "3"},
        {"negative when negatives are off", {.allowNegative = false}, "", 0, 0, "-3", true, "3"},
        {"appended digits", {}, "12", 2, 0, "34", true, "1234"},
        {"whole text becomes invalid", {}, "12", 1, 0, "-5", true, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f(c.options);
        // Entering with "9" makes 9 the fallback value when a paste leaves text that is not a
        // number.
        f.edit.text = "9";
        f.field.Entered();
        f.edit.text = c.text;
        f.edit.Select(c.selStart, c.selLength);
        EXPECT_EQ(f.field.Paste(c.clipboard), c.pasted);
        EXPECT_EQ(f.edit.text, c.result);
        if (c.pasted) {
            // After a paste that took effect, the caret must sit at the end of the resulting text.
            EXPECT_EQ(f.edit.selStart, f.edit.text.size());
        }
    }
}

}  // namespace
}  // namespace vell
