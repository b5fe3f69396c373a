/*
 * Checks three things about window placements. A placement written to a settings store reads back
 * unchanged. Missing, unparsable or out-of-range stored values fall back to the caller's defaults
 * field by field. ClampToScreens moves and shrinks a placement onto the given screen areas. Each
 * case gets a fresh FakeSettingsStore, so no values carry over between cases.
 */
#include <gtest/gtest.h>

#include "settings/WindowPlacement.h"
#include "support/FakeSettingsStore.h"

namespace vell {
namespace {

// Defaults for the section named Window. The failing-read cases expect these back whenever a field
// cannot be taken from the store.
const WindowPlacement kMainDefaults{20, 20, 600, 440, TWindowState::wsNormal};

TEST(WindowPlacement, RoundTripsThroughTheStore) {
    const WindowPlacement placements[] = {
        {-8, 1200, 1024, 700, TWindowState::wsMaximized},
        {0, 0, 1, 1, TWindowState::wsMinimized},
        kMainDefaults,
    };
    for (const auto& placement : placements) {
        test::FakeSettingsStore store;
        WritePlacement(store, "Window", placement);
        // The state is stored as the decimal text of its enum value, so the expected text is
        // std::to_string of the cast.
        EXPECT_EQ(store.values.at({"Window", "WindowState"}),
                  std::to_string(static_cast<int>(placement.WindowState)));
        // The defaults 1, 2, 3, 4 differ from every written position and size, so an equal result
        // shows those fields came from the store and not from the fallback.
        EXPECT_EQ(ReadPlacement(store, "Window", {1, 2, 3, 4, TWindowState::wsNormal}), placement);
    }
}

// Fallback works per field. In "sizes below one", Width 0 and Height -300 fall back to 600 and
// 440, but Left -40 is kept, because a negative position is valid and only sizes below one are
// refused.
TEST(WindowPlacement, MissingWrongOrOutOfRangeValuesTakeTheDefaults) {
    struct Case {
        const char* name;
        std::map<test::FakeSettingsStore::Key, std::string> values;
        WindowPlacement expected;
    } cases[] = {
        {"nothing stored", {}, kMainDefaults},
        {"other section only", {{{"PreviewWin", "Left"}, "5"}}, kMainDefaults},
        {"texts",
         {{{"Window", "Left"}, "left"},
          {{"Window", "Width"}, "1.5"},
          {{"Window", "WindowState"}, ""}},
         kMainDefaults},
        {"sizes below one",
         {{{"Window", "Width"}, "0"}, {{"Window", "Height"}, "-300"}, {{"Window", "Left"}, "-40"}},
         {-40, 20, 600, 440, TWindowState::wsNormal}},
        {"unknown states", {{{"Window", "WindowState"}, "3"}}, kMainDefaults},
        {"negative state", {{{"Window", "WindowState"}, "-1"}}, kMainDefaults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeSettingsStore store;
        store.values = c.values;
        EXPECT_EQ(ReadPlacement(store, "Window", kMainDefaults), c.expected);
    }
    // With nothing stored, the read returns the given defaults as they are, maximized state
    // included, so the defaults come from the caller and not from the section name.
    test::FakeSettingsStore empty;
    const WindowPlacement preview{20, 20, 600, 440, TWindowState::wsMaximized};
    EXPECT_EQ(ReadPlacement(empty, "PreviewWin", preview), preview);
}

// The second area spans x 1280 to 3200. A window 800 wide at x 3000 would end at 3800, so it is
// pulled back to 3200 - 800 = 2400. One at x 1200 has 80 pixels on the first area and 720 on the
// second, so it moves onto the second at its left edge, 1280.
TEST(WindowPlacement, ClampedIntoTheScreens) {
    const std::vector<ScreenArea> two = {{0, 0, 1280, 770}, {1280, 0, 1920, 1050}};
    struct Case {
        const char* name;
        WindowPlacement in;
        std::vector<ScreenArea> areas;
        WindowPlacement out;
    } cases[] = {
        {"inside stays", {100, 50, 600, 440}, two, {100, 50, 600, 440}},
        {"on the second screen stays", {1400, 100, 800, 600}, two, {1400, 100, 800, 600}},
        {"overhanging the right edge of the last screen",
         {3000, 100, 800, 600},
         two,
         {2400, 100, 800, 600}},
        {"mostly on the second screen goes there",
         {1200, 100, 800, 600},
         two,
         {1280, 100, 800, 600}},
        {"monitor gone: back to the first", {5000, 3000, 800, 600}, two, {480, 170, 800, 600}},
        {"above and left of everything", {-900, -700, 600, 440}, two, {0, 0, 600, 440}},
        {"larger than the screen shrinks",
         {-10, -10, 2560, 1600},
         {{0, 0, 1280, 770}},
         {0, 0, 1280, 770}},
        {"panel at the top", {10, 0, 300, 200}, {{0, 28, 1280, 742}}, {10, 28, 300, 200}},
        {"no screens: unchanged", {5000, 3000, 800, 600}, {}, {5000, 3000, 800, 600}},
        {"state kept",
         {3000, 0, 800, 600, TWindowState::wsMaximized},
         two,
         {2400, 0, 800, 600, TWindowState::wsMaximized}},
        {"extreme values",
         {2147483000, 2147483000, 2147483647, 2147483647},
         two,
         {0, 0, 1280, 770}},
    };
    // A placement on no area goes to the first area's bottom-right corner: 5000, 3000 becomes 1280
    // - 800 = 480 and 770 - 600 = 170. A placement near the int maximum expects the whole first
    // area back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClampToScreens(c.in, c.areas), c.out);
    }
}

}  // namespace
}  // namespace vell
