#include "app/qt/ViewSettingsQt.h"

#include <utility>

#include "base/qt/QtStrings.h"

namespace vell {
namespace {

/// The desktop's counterparts of the system colours a stored colour may name.
QPalette::ColorRole RoleOfSystemColor(int index) {
    static constexpr std::pair<int, QPalette::ColorRole> roles[] = {
        {4, QPalette::Window},            // menu
        {5, QPalette::Base},              // window background
        {7, QPalette::WindowText},        // menu text
        {8, QPalette::Text},              // window text
        {13, QPalette::Highlight},        // highlight
        {14, QPalette::HighlightedText},  // highlighted text
        {15, QPalette::Button},           // button face
        {17, QPalette::PlaceholderText},  // grey text
        {18, QPalette::ButtonText},       // button text
        {23, QPalette::ToolTipText},      // info text
        {24, QPalette::ToolTipBase},      // info background
    };
    for (const auto& [system, role] : roles) {
        if (system == index)
            return role;
    }
    return QPalette::Window;
}

}  // namespace

QFont ToQFont(const FontSettings& font) {
    // Asked for by name: fontconfig maps "Courier New" to a metric twin.
    QFont result(Utf8ToQString(font.Name), font.Size);
    result.setStyleHint(QFont::TypeWriter);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

FontSettings ToFontSettings(const QFont& font) {
    return {QStringToUtf8(font.family()), font.pointSize(), font.bold(), font.italic()};
}

QColor ToQColor(ColorValue color, const QPalette& palette) {
    if (IsSystemColor(color))
        return palette.color(RoleOfSystemColor(SystemColorIndex(color)));
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

ColorValue ToColorValue(const QColor& color) {
    const QColor rgb = color.toRgb();
    return RgbColor(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace vell
