#pragma once

#include <string>
#include <string_view>

namespace vell {

class TPagePrinter;

/// The zoom box's fixed entries, in list order.
inline constexpr const char* kZoomItems[] = {"200%", "150%",         "100%",          "50%",
                                             "25%",  "Fit To Width", "Fit To Height", "Whole Page"};

/// Applies zoom box entry `index` (0 to 7) to `printer`.
void ApplyZoomItem(TPagePrinter& printer, int index);

/// The zoom a typed text asks for: a decimal integer from 1 to 200, else `current`.
unsigned TypedZoom(std::string_view text, unsigned current);

/// The zoom box's text for a zoom: "75%".
std::string ZoomText(unsigned percent);

}  // namespace vell
