/*
 * Checks case-insensitive comparison and sorting of byte strings through the locale of a
 * QtLocaleServices, and the decimal separator each locale reports. Sorting is checked only against
 * CompareTextIgnoreCase, so the two must agree on every adjacent pair.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "platform/qt/QtLocaleServices.h"

namespace vell {
namespace {

TEST(QtLocaleServices, ComparesByTheLocaleIgnoringCase) {
    const QtLocaleServices english(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(english.CompareTextIgnoreCase("apple", "APPLE"), 0);
    EXPECT_LT(english.CompareTextIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(english.CompareTextIgnoreCase("b", "A"), 0);
    // Code-page bytes: an accented letter sorts beside its base letter, not after 'z'.
    EXPECT_LT(english.CompareTextIgnoreCase("\xe9t\xe9", "zoo"), 0);  // "été"
    EXPECT_GT(english.CompareTextIgnoreCase("\xe9t\xe9", "eta"), 0);
}

TEST(QtLocaleServices, SortAgreesWithTheComparison) {
    const QtLocaleServices english(QLocale(QStringLiteral("en_US")));
    // Strings equal apart from case ("a" and "A") may come out in either order, which is why the
    // head check accepts both. The two digit strings sort first, so the a's sit at positions 2 and
    // 3.
    std::vector<std::string_view> items = {"b",   "A",  "\xe9t\xe9", "a",   "C", "zoo",
                                           "eta", "10", "9",         "a-b", "ab"};
    english.SortTextIgnoreCase(items);
    for (std::size_t i = 1; i < items.size(); ++i) {
        SCOPED_TRACE(std::string(items[i - 1]) + " before " + std::string(items[i]));
        EXPECT_LE(english.CompareTextIgnoreCase(items[i - 1], items[i]), 0);
    }
    const std::vector<std::string_view> head(items.begin() + 2, items.begin() + 4);
    EXPECT_TRUE((head == std::vector<std::string_view>{"a", "A"}) ||
                (head == std::vector<std::string_view>{"A", "a"}));
    EXPECT_EQ(items.back(), "zoo");
}

TEST(QtLocaleServices, LargeSortInTheCLocaleStillIgnoresCase) {
    // Enough items for the sort to run in slices; Qt's C-locale keys are case-blind only
    // because the text is folded first.
    const QtLocaleServices plain(QLocale::c());
    // The first letter alternates case on odd and even i, and the suffix repeats every 1000. Many
    // items therefore compare equal, which tests that ties stay consistent across a large input.
    std::vector<std::string> storage;
    for (int i = 0; i < 70000; ++i)
        storage.push_back(std::string(1, static_cast<char>((i % 2 ? 'a' : 'A') + i % 26)) +
                          std::to_string(i % 1000));
    std::vector<std::string_view> items(storage.begin(), storage.end());
    plain.SortTextIgnoreCase(items);
    for (std::size_t i = 1; i < items.size(); ++i)
        ASSERT_LE(plain.CompareTextIgnoreCase(items[i - 1], items[i]), 0) << i;
}

TEST(QtLocaleServices, DecimalSeparatorOfTheLocale) {
    // The separator is returned as a single char.
    EXPECT_EQ(QtLocaleServices(QLocale(QStringLiteral("en_US"))).DecimalSeparator(), '.');
    EXPECT_EQ(QtLocaleServices(QLocale(QStringLiteral("de_DE"))).DecimalSeparator(), ',');
}

}  // namespace
}  // namespace vell
