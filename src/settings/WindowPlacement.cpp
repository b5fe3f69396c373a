/*
 * Reads and writes a window's placement as five integers in a settings section, and fits a
 * placement into the screens' usable areas. ReadPlacement falls back to the defaults value by
 * value. ClampToScreens picks the area with the largest overlap and clamps each axis into it. The
 * arithmetic uses 64 bits so that a left plus a width cannot overflow int.
 */
#include "settings/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/SettingsStore.h"

namespace vell {
namespace {

// A stored size of 0 or below falls back to the default.
int ReadSize(SettingsStore& store, std::string_view section, std::string_view name,
             int defaultValue) {
    const int value = store.ReadInteger(section, name, defaultValue);
    return value >= 1 ? value : defaultValue;
}

// Gives the overlap area, 0 when the rectangles are disjoint or only touch: window 0,0,100,100
// with area 50,50,100,100 gives 50 * 50 = 2500.
std::int64_t Overlap(const WindowPlacement& window, const ScreenArea& area) {
    const std::int64_t left = std::max<std::int64_t>(window.Left, area.Left);
    const std::int64_t top = std::max<std::int64_t>(window.Top, area.Top);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{window.Left} + window.Width,
                                                      std::int64_t{area.Left} + area.Width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{window.Top} + window.Height,
                                                       std::int64_t{area.Top} + area.Height);
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

/// Start and length of a span moved and shrunk into [areaStart, areaStart + areaLength).
void ClampSpan(int& start, int& length, int areaStart, int areaLength) {
    // Shrinks the length first so the span fits, then clamps the start: start 1900, length 400 in
    // area 0, 1920 gives latest 1520, start 1520; length 2000 becomes 1920 at start 0.
    length = std::min(length, areaLength);
    const std::int64_t latest = std::int64_t{areaStart} + areaLength - length;
    start = static_cast<int>(std::clamp<std::int64_t>(start, areaStart, latest));
}

}  // namespace

WindowPlacement ReadPlacement(SettingsStore& store, std::string_view section,
                              const WindowPlacement& defaults) {
    WindowPlacement placement;
    placement.Left = store.ReadInteger(section, "Left", defaults.Left);
    placement.Top = store.ReadInteger(section, "Top", defaults.Top);
    placement.Width = ReadSize(store, section, "Width", defaults.Width);
    placement.Height = ReadSize(store, section, "Height", defaults.Height);
    const int state =
        store.ReadInteger(section, "WindowState", static_cast<int>(defaults.WindowState));
    // A state outside 0 to 2 takes the default state, not the stored number.
    placement.WindowState =
        state >= 0 && state <= 2 ? static_cast<TWindowState>(state) : defaults.WindowState;
    return placement;
}

void WritePlacement(SettingsStore& store, std::string_view section,
                    const WindowPlacement& placement) {
    store.WriteInteger(section, "WindowState", static_cast<int>(placement.WindowState));
    store.WriteInteger(section, "Left", placement.Left);
    store.WriteInteger(section, "Top", placement.Top);
    store.WriteInteger(section, "Width", placement.Width);
    store.WriteInteger(section, "Height", placement.Height);
}

WindowPlacement ClampToScreens(WindowPlacement placement, const std::vector<ScreenArea>& areas) {
    std::vector<ScreenArea> usable;
    // Drops zero-size areas so that one is never chosen as the target.
    std::copy_if(areas.begin(), areas.end(), std::back_inserter(usable),
                 [](const ScreenArea& area) { return area.Width > 0 && area.Height > 0; });
    if (usable.empty())
        return placement;
    const auto best = std::max_element(usable.begin(), usable.end(),
                                       [&](const ScreenArea& a, const ScreenArea& b) {
                                           return Overlap(placement, a) < Overlap(placement, b);
                                       });
    // max_element keeps the first of equal overlaps, so no overlap at all picks the first.
    const ScreenArea& area = *best;
    // Clamps the horizontal and vertical spans independently into the same area.
    ClampSpan(placement.Left, placement.Width, area.Left, area.Width);
    ClampSpan(placement.Top, placement.Height, area.Top, area.Height);
    return placement;
}

}  // namespace vell
