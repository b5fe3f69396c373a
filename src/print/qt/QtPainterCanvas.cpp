/*
 * Puts print drawing onto Qt. ToQFont and ToQColor turn page fonts and colours into Qt ones.
 * QtPainterCanvas replays page drawing on a QPainter: SetFont sets the painter's font and caches
 * the ascent and text colour that TextOut uses. QtPreviewCanvas draws the preview screen: SetPen
 * and SetBrush only store state that Rectangle and FillRect apply later. StretchDraw scales a
 * recorded page into a rectangle by replaying it through a QtPainterCanvas on the same painter.
 */
#include "print/qt/QtPainterCanvas.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <cmath>

#include "base/qt/CodePageQt.h"
#include "print/Metafile.h"

namespace vell {

QFont ToQFont(const TPrintFont& font) {
    QFont f(CodePageToQString(font.Name));
    // setPixelSize needs a positive size, so a height of 0 or less becomes 1 pixel.
    f.setPixelSize(std::max(1, font.PixelHeight()));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.StrikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QColor ToQColor(TColor color) {
    if (!IsSystemColor(color)) {
        return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    }
    const QPalette palette = QGuiApplication::palette();
    // The low byte selects the palette role; any index not listed falls back to Mid.
    switch (color & 0xFF) {
        case 5:  // window background
            return palette.color(QPalette::Base);
        case 8:  // window text
            return palette.color(QPalette::Text);
        case 15:  // button face
            return palette.color(QPalette::Button);
        case 16:  // button shadow
            return palette.color(QPalette::Dark);
        default:
            return palette.color(QPalette::Mid);
    }
}

QtPainterCanvas::QtPainterCanvas(QPainter& painter) : painter_(painter) {}

void QtPainterCanvas::SetFont(const TPrintFont& font) {
    font_ = font;
    const QFont q = ToQFont(font);
    painter_.setFont(q);
    // The ascent is cached for TextOut, because TextOut's y is the top of the text while drawText
    // expects the baseline.
    ascent_ = QFontMetricsF(q).ascent();
    // Printed text is black whatever the screen's window-text colour is.
    textColor_ = IsSystemColor(font.Color) ? QColor(Qt::black) : ToQColor(font.Color);
}

// The fractional advance is rounded to the nearest integer, halves away from zero: 37.5 becomes
// 38.
int QtPainterCanvas::TextWidth(std::string_view text) {
    return static_cast<int>(
        std::lround(QFontMetricsF(painter_.font()).horizontalAdvance(CodePageToQString(text))));
}

void QtPainterCanvas::TextOut(int x, int y, std::string_view text) {
    // The pen is set on every call because Polyline replaces it.
    painter_.setPen(textColor_);
    painter_.drawText(QPointF(x, y + ascent_), CodePageToQString(text));
}

void QtPainterCanvas::Polyline(std::span<const TPoint> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const TPoint& p : points) {
        polygon << QPoint(p.X, p.Y);
    }
    QPen pen(Qt::black);
    pen.setWidth(penWidth_);  // 0 is Qt's cosmetic hairline
    // Square caps extend each end by half the pen width, so the ends of separate lines meet at
    // corners.
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawPolyline(polygon);
}

TColor QtPreviewCanvas::ResolveColor(TColor color) const {
    const QColor c = ToQColor(color);
    // A system colour is resolved through the palette, so callers get a plain RGB value.
    return RGBColor(c.red(), c.green(), c.blue());
}

void QtPreviewCanvas::SetPen(TPenStyle style, TColor color) {
    pen_ = ToQColor(color);
    penStyle_ = style;
}

void QtPreviewCanvas::SetBrush(std::optional<TColor> color) {
    brush_ = color ? std::optional<QColor>(ToQColor(*color)) : std::nullopt;
}

void QtPreviewCanvas::FillRect(const TRect& rect) {
    // With no brush set, nothing is filled.
    if (brush_) {
        painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), *brush_);
    }
}

void QtPreviewCanvas::Rectangle(const TRect& rect) {
    QPen pen(pen_);
    // Width 0 draws a hairline; psDot gives a dotted line and every other style a solid one.
    pen.setWidth(0);
    pen.setStyle(penStyle_ == TPenStyle::psDot ? Qt::DotLine : Qt::SolidLine);
    painter_.setPen(pen);
    painter_.setBrush(brush_ ? QBrush(*brush_) : QBrush(Qt::NoBrush));
    // A one-pixel outline of QRect(x, y, w, h) covers x..x+w: the right and bottom
    // edges stay outside, as the rectangle's convention wants.
    painter_.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}

void QtPreviewCanvas::StretchDraw(const TRect& rect, const TMetafile& page) {
    // An empty page is skipped, which also keeps the scale below from dividing by zero.
    if (page.Width() <= 0 || page.Height() <= 0) {
        return;
    }
    painter_.save();
    // IntersectClip keeps any clip already set, and save/restore undoes the clip, transform, hints
    // and whatever pen and font the replay sets.
    painter_.setClipRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                         Qt::IntersectClip);
    painter_.translate(rect.Left, rect.Top);
    // Example: a rectangle 200 wide for a page 800 wide scales x by 0.25.
    painter_.scale(static_cast<double>(rect.Width()) / page.Width(),
                   static_cast<double>(rect.Height()) / page.Height());
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::Antialiasing);
    QtPainterCanvas canvas(painter_);
    page.Play(canvas);
    painter_.restore();
}

}  // namespace vell
