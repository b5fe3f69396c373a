/*
 * Checks how settings values convert between text and int, and the typed Read and Write helpers
 * that sit on top of string values. The fake store's map shows the stored text.
 */
#include <gtest/gtest.h>

#include "settings/SettingsValues.h"
#include "support/FakeSettingsStore.h"

namespace vell {
namespace {

TEST(SettingsValues, IntegersAreDecimalTextOrNothing) {
    // Surrounding spaces and a leading plus are accepted. Anything that is not a whole decimal int
    // gives no value, including 2147483648, one past the largest int.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},           {"666", 666}, {"-2147483640", -2147483640},
        {" 12 ", 12},       {"+5", 5},    {"2147483647", 2147483647},
        {"", {}},           {"  ", {}},   {"x", {}},
        {"1.5", {}},        {"12x", {}},  {"0x10", {}},
        {"2147483648", {}}, {"-", {}},    {"1 2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSettingsInteger(c.text), c.value);
    }
    // 0x80000008 as an int is -2147483648 + 8 = -2147483640, and it is written as signed decimal.
    EXPECT_EQ(FormatSettingsInteger(static_cast<int>(0x80000008u)), "-2147483640");
}

TEST(SettingsValues, TypedReadsFallBackToTheDefault) {
    test::FakeSettingsStore store;
    store.values = {{{"S", "Two"}, "2"},  {{"S", "No"}, "no"},  {{"S", "Zero"}, "0"},
                    {{"S", "Empty"}, ""}, {{"S", "Num"}, "42"}, {{"S", "Bad"}, "4 2"}};
    EXPECT_TRUE(store.ReadBool("S", "Two", false));  // any non-zero integer is true
    EXPECT_FALSE(store.ReadBool("S", "Zero", true));
    EXPECT_TRUE(store.ReadBool("S", "No", true));  // not an integer: the default
    EXPECT_FALSE(store.ReadBool("S", "Missing", false));
    EXPECT_EQ(store.ReadInteger("S", "Num", 7), 42);
    EXPECT_EQ(store.ReadInteger("S", "Bad", 7), 7);
    EXPECT_EQ(store.ReadInteger("S", "Empty", 7), 7);
    EXPECT_EQ(store.ReadString("S", "Empty", "default"), "");  // an empty value is a value
    EXPECT_EQ(store.ReadString("S", "Missing", "default"), "default");

    // A true bool is written back as 1, even though it was read from 2.
    store.WriteBool("S", "Two", store.ReadBool("S", "Two", false));
    store.WriteInteger("S", "Color", static_cast<int>(0x80000005u));
    EXPECT_EQ((store.values[{"S", "Two"}]), "1");
    // 0x80000005 is -2147483648 + 5 = -2147483643.
    EXPECT_EQ((store.values[{"S", "Color"}]), "-2147483643");
    store.EraseSection("S");
    EXPECT_TRUE(store.values.empty());
}

}  // namespace
}  // namespace vell
