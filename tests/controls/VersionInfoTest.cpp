/*
 * Tests TVersionInfo, which reads a version resource made of a fixed part of packed 16-bit halves
 * and per-translation string tables, either from a VersionResource built in memory or from a file
 * name. Version1155 builds the sample resource. FailureText runs a call and returns the message of
 * the expected exception type. The tests cover indexed word and double-word access, string lookup
 * limited to the VersionTranslation table, refusal of absent version data, and conversion of the
 * 64-bit file date to a day-count date-time.
 */
#include "controls/VersionInfo.h"

#include <gtest/gtest.h>

#include "controls/ProgramVersion.h"

namespace vell {
namespace {

VersionResource Version1155() {
    VersionResource resource;
    resource.Fixed.dwFileVersionMS = 1 << 16 | 1;
    resource.Fixed.dwFileVersionLS = 5 << 16 | 51;
    resource.Fixed.dwProductVersionMS = 2 << 16 | 3;
    resource.Fixed.dwProductVersionLS = 4 << 16 | 6;
    resource.Fixed.dwFileFlags = 0x20;
    resource.Fixed.dwFileType = 1;
    resource.StringTables[VersionTranslation] = {{"ProductName", "Vell Text Editor"},
                                                 {"LegalCopyright", std::string(300, 'c')},
                                                 {"Comments", std::string("cut\0here", 8)}};
    return resource;
}

// Only Error is caught, so any other exception type escapes and fails the test. A call that
// returns normally yields the "(no failure)" marker, which no expected message matches.
template <typename Error, typename F>
std::string FailureText(F&& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST(VersionInfoTest, WordsAndDoubleWordsFollowTheFixedPart) {
    const TVersionInfo info(Version1155());
    const std::uint16_t expected[] = {1, 1, 5, 51, 2, 3, 4, 6};
    // Indexes 1 to 8 take the file version words, then the product version words, each high half
    // before low half.
    for (int index = 1; index <= 8; ++index)
        EXPECT_EQ(info.GetWordValue(index), expected[index - 1]) << index;
    // Index 4 reads the dwFileFlags value and index 6 the dwFileType value set in Version1155.
    // Index 1 yields the fixed part's signature, which Version1155 never sets.
    EXPECT_EQ(info.GetDoubleWordValue(1), 0xFEEF04BDU);
    EXPECT_EQ(info.GetDoubleWordValue(4), 0x20U);
    EXPECT_EQ(info.GetDoubleWordValue(6), 1U);
}

// Words are valid only for indexes 1 to 8, so 0 and 9 fail. Double-word index 8 is past the end.
// Each message carries the rejected index.
TEST(VersionInfoTest, IndexesOutsideTheTablesFailWithTheIndex) {
    const TVersionInfo info(Version1155());
    EXPECT_EQ(FailureText<EInvalidOperation>([&] { info.GetWordValue(0); }),
              "Invalid WORD index value: 0");
    EXPECT_EQ(FailureText<EInvalidOperation>([&] { info.GetWordValue(9); }),
              "Invalid WORD index value: 9");
    EXPECT_EQ(FailureText<EInvalidOperation>([&] { info.GetDoubleWordValue(8); }),
              "Invalid DWORD index value: 8");
    EXPECT_EQ(FailureText<EInvalidOperation>([&] { info.GetPredefinedString(0); }),
              "Invalid string index value: 0");
}

TEST(VersionInfoTest, StringsComeFromTheOneTranslationWholeUpToANul) {
    VersionResource resource = Version1155();
    // A second translation holds a CompanyName. Lookups still read only the VersionTranslation
    // table, so that name is never seen.
    resource.StringTables["040704B0"] = {{"CompanyName", "elsewhere"}};
    const TVersionInfo info(resource);
    EXPECT_EQ(info.GetPredefinedString(7), "Vell Text Editor");
    EXPECT_EQ(info.GetPredefinedString(5), std::string(300, 'c'));
    EXPECT_EQ(info.GetString("Comments"), "cut");
    EXPECT_EQ(info.GetPredefinedString(1), "");  // only in another translation
    EXPECT_EQ(info.GetString("E-Mail"), "");
}

// Absent data and a file that has no version block fail with the same message.
TEST(VersionInfoTest, AFileWithoutVersionDataIsRefused) {
    EXPECT_EQ(FailureText<EResNotFound>([] { TVersionInfo info(std::nullopt); }),
              "Version resource pointers uninitialized");
    EXPECT_EQ(FailureText<EResNotFound>([] { TVersionInfo info(std::string("/bin/sh")); }),
              "Version resource pointers uninitialized");
}

TEST(VersionInfoTest, FileDateConvertsWithoutTimeZone) {
    VersionResource resource = Version1155();
    // Version1155 leaves both date halves at zero, and that is refused rather than read as a date.
    EXPECT_EQ(FailureText<EConvertError>([&] { TVersionInfo(resource).GetFileDate(); }),
              "Version date info is zero");

    // 1 January 2000, 12:00:00.500 is day 36526 of the date-time scale.
    const std::uint64_t time = DayToFileTime(2000, 1, 1) + (12ULL * 3600 * 1000 + 500) * 10000;
    resource.Fixed.dwFileDateMS = static_cast<std::uint32_t>(time >> 32);
    resource.Fixed.dwFileDateLS = static_cast<std::uint32_t>(time);
    EXPECT_DOUBLE_EQ(TVersionInfo(resource).GetFileDate(), 36526.0 + 43200500.0 / 86400000.0);

    // Day zero of the scale is 1899-12-30, so file time 0 maps to -109205. A value with the top
    // bit set cannot be converted and raises EConvertError.
    EXPECT_DOUBLE_EQ(FileTimeToDateTime(DayToFileTime(1899, 12, 30)), 0.0);
    EXPECT_DOUBLE_EQ(FileTimeToDateTime(0), -109205.0);
    EXPECT_EQ(FailureText<EConvertError>([] { FileTimeToDateTime(0x8000000000000000ULL); }),
              "FileTimeToSystemTime() failed");
}

TEST(VersionInfoTest, TheProgramsOwnFileCarriesTheBuiltInBlock) {
    // Reads the test program's own file, so these checks depend on the version block built into
    // it. String 3 must equal the four file-version words joined by dots.
    const TVersionInfo info(ProgramFileName());
    EXPECT_EQ(info.GetPredefinedString(7), "Vell Text Editor");
    EXPECT_FALSE(info.GetString("E-Mail").empty());
    EXPECT_EQ(info.GetPredefinedString(3), std::to_string(info.GetWordValue(1)) + "." +
                                               std::to_string(info.GetWordValue(2)) + "." +
                                               std::to_string(info.GetWordValue(3)) + "." +
                                               std::to_string(info.GetWordValue(4)));
    EXPECT_GT(info.GetFileDate(), 46000.0);  // after 2025
}

}  // namespace
}  // namespace vell
