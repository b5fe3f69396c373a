#pragma once

#include <string_view>
#include <vector>

namespace vell {

class SettingsStore;

/// Stored as 0, 1 and 2.
enum class TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

/// A window's normal (restored) rectangle in screen pixels and its state. A maximised or
/// minimised window keeps the rectangle it returns to.
struct WindowPlacement {
    int Left = 20;
    int Top = 20;
    int Width = 600;
    int Height = 440;
    TWindowState WindowState = TWindowState::wsNormal;

    bool operator==(const WindowPlacement&) const = default;
};

/// Values Left, Top, Width, Height and WindowState of `section`. A value that is missing,
/// not an integer, or out of range (a size below 1, an unknown state) is taken from
/// `defaults`.
WindowPlacement ReadPlacement(SettingsStore& store, std::string_view section,
                              const WindowPlacement& defaults);
void WritePlacement(SettingsStore& store, std::string_view section,
                    const WindowPlacement& placement);

/// Part of a screen that windows may take: the screen less its panels.
struct ScreenArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

/// The placement moved, and shrunk where it must, into the screen area it overlaps most,
/// or into the first area when it overlaps none (a monitor that is gone), so the window
/// comes back whole and reachable. Unchanged when there is no area at all.
WindowPlacement ClampToScreens(WindowPlacement placement, const std::vector<ScreenArea>& areas);

}  // namespace vell
