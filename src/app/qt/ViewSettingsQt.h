#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "app/EditorSettings.h"

namespace vell {

/// The editor font; a face the system lacks falls back to a fixed-pitch one.
QFont ToQFont(const FontSettings& font);
FontSettings ToFontSettings(const QFont& font);

/// A system colour is looked up in `palette`, so it follows the desktop's theme.
QColor ToQColor(ColorValue color, const QPalette& palette);
ColorValue ToColorValue(const QColor& color);

}  // namespace vell
