/*
 * Tests for turning the options dialog's choices into window settings, for the dialog's control
 * rules, for the file-type grid and for the About data. RecordingTarget plays the window: each
 * setter logs the names of the fields it changes, then keeps the new value, so the log shows the
 * order in which ApplyOptions applies the changes and how it groups them. EveryFieldChanged gives
 * chosen options that differ from the defaults in every field, including some the dialog must not
 * touch. FillFileGrid splits a bar-separated filter into rows and BuildFilter joins the rows back.
 * DayLocale supplies the date text that ReadAboutData needs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "app/AboutData.h"
#include "app/EditorOptions.h"
#include "app/FileFilters.h"
#include "app/FileGrid.h"
#include "controls/ProgramVersion.h"
#include "controls/VersionInfo.h"
#include "platform/LocaleServices.h"

namespace vell {
namespace {

// Keeps the window's records and logs, per call, the fields that call changed.
class RecordingTarget final : public OptionsTarget {
public:
    // Starts from the same options ApplyOptions is given as current, so only real changes are
    // logged.
    explicit RecordingTarget(const EditorOptions& start) : now(start) {}

    void SetView(const ViewSettings& view) override {
        // Both colours log under the one name "Colors", and the font is compared as a whole.
        Log({{"Font", view.Font != now.View.Font},
             {"Colors", view.ForegroundColor != now.View.ForegroundColor ||
                            view.BackgroundColor != now.View.BackgroundColor},
             {"ShowStatusBar", view.ShowStatusBar != now.View.ShowStatusBar},
             {"MultiLinePages", view.MultiLinePages != now.View.MultiLinePages},
             {"ShowEasterEgg", view.ShowEasterEgg != now.View.ShowEasterEgg}});
        // The new value is stored after logging, so the next call is compared with the state this
        // one left.
        now.View = view;
    }
    void SetDocuments(const DocumentSettings& d) override {
        const DocumentSettings& o = now.Documents;
        Log({{"BackupFiles", d.BackupFiles != o.BackupFiles},
             {"SaveWithLineBreaks", d.SaveWithLineBreaks != o.SaveWithLineBreaks},
             {"TabsAsSpaces", d.TabsAsSpaces != o.TabsAsSpaces},
             {"KeepLineEnds", d.KeepLineEnds != o.KeepLineEnds},
             {"ReadUtf8", d.ReadUtf8 != o.ReadUtf8},
             {"NewLineEnds", d.NewLineEnds != o.NewLineEnds},
             {"NewEncoding", d.NewEncoding != o.NewEncoding},
             {"OpenInPagesDir", d.OpenInPagesDir != o.OpenInPagesDir},
             {"MaxRecentDocs", d.MaxRecentDocs != o.MaxRecentDocs},
             {"AddToShellMenu", d.AddToShellMenu != o.AddToShellMenu},
             {"PurgeNonExistentFiles", d.PurgeNonExistentFiles != o.PurgeNonExistentFiles},
             {"UseFileGroups", d.UseFileGroups != o.UseFileGroups},
             {"FileGroupExt", d.FileGroupExt != o.FileGroupExt},
             {"FileTypes", d.FileTypes != o.FileTypes}});
        now.Documents = d;
    }
    void SetTools(const ToolSettings& tools) override {
        Log({{"TrimLeft", tools.TrimLeft != now.Tools.TrimLeft},
             {"IndentLength", tools.IndentLength != now.Tools.IndentLength}});
        now.Tools = tools;
    }
    void SetFindSettings(const FindOptions& find) override {
        Log({{"FindEditText", find.FindEditText != now.Find.FindEditText},
             {"FindTextAtCursor", find.FindTextAtCursor != now.Find.FindTextAtCursor}});
        now.Find = find;
    }

    // The window's settings as the setters have left them; the tests read them after ApplyOptions.
    EditorOptions now;
    // One entry per setter call, in call order.
    std::vector<std::string> log;

private:
    // Joins the names of the fields that differ, with single spaces: A changed, B unchanged and C
    // changed give "A C". A call that changes nothing still logs an empty string.
    void Log(std::initializer_list<std::pair<const char*, bool>> fields) {
        std::string changed;
        for (const auto& [name, differs] : fields) {
            if (differs)
                changed += (changed.empty() ? "" : " ") + std::string(name);
        }
        log.push_back(changed);
    }
};

// Every field the dialog edits differs from its default; some it does not edit, too.
EditorOptions EveryFieldChanged() {
    EditorOptions chosen;
    chosen.View.ForegroundColor = RgbColor(1, 2, 3);
    chosen.View.BackgroundColor = RgbColor(4, 5, 6);
    chosen.View.ShowStatusBar = false;
    chosen.View.MultiLinePages = true;
    chosen.View.ShowEasterEgg = true;
    // Font, FindEditText and TrimLeft are set here but fall outside the dialog; the tests expect
    // them left as they were.
    chosen.View.Font.Name = "Not the dialog's";
    chosen.Documents.BackupFiles = true;
    chosen.Documents.SaveWithLineBreaks = true;
    chosen.Documents.TabsAsSpaces = true;
    chosen.Documents.KeepLineEnds = false;
    chosen.Documents.ReadUtf8 = false;
    chosen.Documents.NewLineEnds = LineEndStyle::Lf;
    chosen.Documents.NewEncoding = TextEncoding::Utf8;
    chosen.Documents.OpenInPagesDir = false;
    chosen.Documents.MaxRecentDocs = 3;
    chosen.Documents.AddToShellMenu = false;
    chosen.Documents.PurgeNonExistentFiles = false;
    chosen.Documents.UseFileGroups = false;
    chosen.Documents.FileGroupExt = ".LST";
    chosen.Documents.FileTypes = "Logs|*.log";
    chosen.Tools.IndentLength = 4;
    chosen.Tools.TrimLeft = false;
    chosen.Find.FindTextAtCursor = false;
    chosen.Find.FindEditText = "not the dialog's";
    return chosen;
}

// The expected log has ten entries, each from one setter call carrying one step's changes. The
// Documents fields arrive in three separate calls, for example. Font, TrimLeft and FindEditText
// never appear.
TEST(ApplyOptions, TakesTheValuesBackStepByStepInOrder) {
    const EditorOptions current;
    RecordingTarget window(current);
    // current holds the defaults, and the window starts from the same values.
    ApplyOptions(current, EveryFieldChanged(), window);
    EXPECT_EQ(window.log, (std::vector<std::string>{
                              "Colors",
                              "ShowStatusBar",
                              "MultiLinePages",
                              "BackupFiles SaveWithLineBreaks TabsAsSpaces KeepLineEnds "
                              "ReadUtf8 NewLineEnds NewEncoding",
                              "FindTextAtCursor",
                              "OpenInPagesDir",
                              "MaxRecentDocs AddToShellMenu PurgeNonExistentFiles "
                              "UseFileGroups FileGroupExt",
                              "IndentLength",
                              "FileTypes",
                              "ShowEasterEgg",
                          }));
}

// Fields outside the dialog get non-default values in current, so keeping them cannot be mistaken
// for resetting them to defaults.
TEST(ApplyOptions, LeavesWhatTheDialogDoesNotEdit) {
    EditorOptions current;
    current.View.Font = {"Mono", 14, true, false};
    current.Find.FindEditText = "needle";
    current.Tools.TrimRight = false;
    RecordingTarget window(current);
    const EditorOptions chosen = EveryFieldChanged();
    ApplyOptions(current, chosen, window);

    EXPECT_EQ(window.now.View.Font, current.View.Font);
    EXPECT_EQ(window.now.Find.FindEditText, "needle");
    // chosen has TrimLeft false, yet the window keeps the value from current.
    EXPECT_TRUE(window.now.Tools.TrimLeft);
    EXPECT_FALSE(window.now.Tools.TrimRight);
    // Every Documents field comes from chosen, including FileTypes, which the dialog edits through
    // its grid.
    EXPECT_EQ(window.now.Documents, chosen.Documents);
    EXPECT_EQ(window.now.Tools.IndentLength, 4);
    EXPECT_EQ(window.now.View.BackgroundColor, RgbColor(4, 5, 6));
}

TEST(OptionsDialogRules, ResetGivesTheDesktopColoursAndTheControlsFollowTheirRules) {
    ViewSettings view;
    view.ForegroundColor = RgbColor(255, 0, 0);
    view.BackgroundColor = RgbColor(0, 0, 0);
    // The reset replaces whatever colours were set with the same two fixed values.
    ResetColors(view);
    EXPECT_EQ(view.ForegroundColor, static_cast<ColorValue>(0x80000008));
    EXPECT_EQ(view.BackgroundColor, static_cast<ColorValue>(0x80000005));

    struct Case {
        bool recentEmpty, useGroups;
        OptionsControlStates expected;
    };
    // The first state is on exactly when the recent list is not empty, and the second exactly when
    // file groups are in use. The four cases cover every pair.
    for (const Case& c : {Case{true, false, {false, false}}, Case{false, true, {true, true}},
                          Case{true, true, {false, true}}, Case{false, false, {true, false}}}) {
        // The trace shows the pair as two digits, such as "10".
        SCOPED_TRACE(std::to_string(c.recentEmpty) + std::to_string(c.useGroups));
        EXPECT_EQ(OptionsStates(c.recentEmpty, c.useGroups), c.expected);
    }
}

// Lets a case write its rows as a brace list.
std::vector<FileGridRow> Rows(std::initializer_list<FileGridRow> rows) {
    return rows;
}

TEST(FileGrid, FillsRowsInPairsAndBuildsTheListBackInShownOrder) {
    const FileGridRows three = FillFileGrid("All (*.*)|*.*|Text (*.txt)|*.txt|C|*.c;*.h");
    EXPECT_EQ(three[0], (FileGridRow{"All (*.*)", "*.*"}));
    EXPECT_EQ(three[2], (FileGridRow{"C", "*.c;*.h"}));
    // Rows past the filled pairs stay default-constructed, up to the grid's fixed number of data
    // rows.
    for (std::size_t row = 3; row < FileGridDataRows; ++row)
        EXPECT_EQ(three[row], FileGridRow{}) << row;
    EXPECT_EQ(BuildFilter(three), "All (*.*)|*.*|Text (*.txt)|*.txt|C|*.c;*.h");
    // The built-in list survives splitting and rebuilding unchanged.
    EXPECT_EQ(BuildFilter(FillFileGrid(kBuiltInFileTypes)), kBuiltInFileTypes);

    struct Case {
        const char* name;
        std::vector<FileGridRow> rows;
        const char* filter;
    };
    // Empty rows are skipped, and a row missing either cell is dropped. A bar typed into a cell is
    // removed, so "A|B" becomes "AB" and a cell holding only "|" becomes empty, which drops its
    // row.
    const Case cases[] = {
        {"rows in the order shown", Rows({{"Text", "*.txt"}, {}, {"All", "*.*"}}),
         "Text|*.txt|All|*.*"},
        {"a row without its pattern is dropped", Rows({{"All", "*.*"}, {"Text", ""}}), "All|*.*"},
        {"a row with only a pattern is dropped", Rows({{"", "*.txt"}, {"All", "*.*"}}), "All|*.*"},
        {"a typed bar cannot split a cell", Rows({{"A|B", "*.a"}, {"|", "*.b"}, {"C", "*.c"}}),
         "AB|*.a|C|*.c"},
        {"nothing left", Rows({{}, {"", ""}}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildFilter(c.rows), c.filter);
    }
}

TEST(FileGrid, EdgesOfTheList) {
    // An empty filter gives rows that are all empty.
    EXPECT_EQ(FillFileGrid(""), FileGridRows{});
    // A description without its pattern fills half a row, which is then left out.
    const FileGridRows odd = FillFileGrid("All|*.*|Lonely");
    EXPECT_EQ(odd[1], (FileGridRow{"Lonely", ""}));
    EXPECT_EQ(BuildFilter(odd), "All|*.*");

    std::string many;
    for (int i = 1; i <= 30; ++i)
        many += (i > 1 ? "|" : "") + ("D" + std::to_string(i)) + "|*." + std::to_string(i);
    const FileGridRows rows = FillFileGrid(many);
    // Rows fill from D1 and the last one is D24, so the grid keeps 24 pairs and drops the rest.
    EXPECT_EQ(rows.back(), (FileGridRow{"D24", "*.24"}));
    const std::string built = BuildFilter(rows);
    // The rebuilt filter ends with the last kept pair, so nothing beyond D24 comes back.
    EXPECT_EQ(built.substr(built.rfind("D")), "D24|*.24");
}

// Formats a date as the local calendar day of the moment, year first.
class DayLocale final : public LocaleServices {
public:
    // Every comparison reports the texts as equal, and no time is ever formatted; only FormatDate
    // matters here.
    int CompareTextIgnoreCase(std::string_view, std::string_view) const override { return 0; }
    char DecimalSeparator() const override { return '.'; }
    std::string FormatTime(std::chrono::system_clock::time_point, FormatLength) const override {
        return {};
    }
    std::string FormatDate(std::chrono::system_clock::time_point moment,
                           FormatLength length) const override {
        // The moment is converted to local calendar fields before formatting, so the day shown is
        // the local one.
        const std::time_t t = std::chrono::system_clock::to_time_t(moment);
        std::tm local{};
        localtime_r(&t, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
        // The short form is the bare date and other lengths gain a "long " prefix. The expected
        // version text has no prefix, so VersionText asks for the short form.
        return (length == FormatLength::Short ? "" : "long ") + std::string(text);
    }
};

TEST(AboutData, TheVersionBlockGivesTheAboutTab) {
    VersionResource block;
    // The high 16 bits give the first number and the low 16 the second: 1 << 16 | 1 reads "1.1",
    // and 5 << 16 | 51 reads "Release 5, Build 51".
    block.Fixed.dwFileVersionMS = 1 << 16 | 1;
    block.Fixed.dwFileVersionLS = 5 << 16 | 51;
    block.StringTables[VersionTranslation] = {{"ProductName", "Vell Text Editor"},
                                              {"LegalCopyright", "(C) K"},
                                              {"E-Mail", "m@k"},
                                              {"Comments", "Notes"}};
    AboutData about = ReadAboutData(TVersionInfo(block), DayLocale());
    EXPECT_EQ(about.ProductName, "Vell Text Editor");
    EXPECT_EQ(about.Copyright, "(C) K");
    EXPECT_EQ(about.EMail, "m@k");
    EXPECT_EQ(about.Comments, "Notes");
    EXPECT_EQ(VersionText(about), "1.1 Release 5, Build 51");  // no file date

    const std::uint64_t date = DayToFileTime(2026, 12, 13);
    // The 64-bit date is split into its high and low 32-bit halves.
    block.Fixed.dwFileDateMS = static_cast<std::uint32_t>(date >> 32);
    block.Fixed.dwFileDateLS = static_cast<std::uint32_t>(date);
    about = ReadAboutData(TVersionInfo(block), DayLocale());
    EXPECT_EQ(VersionText(about), "1.1 Release 5, Build 51 - 2026-12-13");

    // The program's own block is there and names the product.
    EXPECT_EQ(ReadAboutData(TVersionInfo(ProgramFileName()), DayLocale()).ProductName,
              "Vell Text Editor");
}

}  // namespace
}  // namespace vell
