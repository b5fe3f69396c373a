/*
 * Turns zoom box input into a page printer zoom and formats a zoom back as box text. A list entry
 * becomes either a fixed percent or a fit mode; typed text is parsed and range-checked instead.
 */
#include "print/PreviewZoom.h"

#include <charconv>

#include "print/PagePrinter.h"

namespace vell {

void ApplyZoomItem(TPagePrinter& printer, int index) {
    // Indices 0 to 4 follow kZoomItems' order. Negative indices and those past 7 do nothing.
    static constexpr unsigned kPercents[] = {200, 150, 100, 50, 25};
    if (index >= 0 && index < 5) {
        printer.SetZoomPercent(kPercents[index]);
    } else if (index == 5) {
        printer.ZoomToWidth();
    } else if (index == 6) {
        printer.ZoomToHeight();
    } else if (index == 7) {
        printer.ZoomToFit();
    }
}

unsigned TypedZoom(std::string_view text, unsigned current) {
    // Blanks around the number are allowed, as the integer conversion of the box allows.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // std::from_chars accepts no plus sign, so one plus sign is dropped first. " +75 " gives 75,
    // while "75%" and "250" give current.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return current;
    }
    if (value <= 0 || value > 200) {
        return current;
    }
    return static_cast<unsigned>(value);
}

std::string ZoomText(unsigned percent) {
    return std::to_string(percent) + "%";
}

}  // namespace vell
