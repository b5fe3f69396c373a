#pragma once

#include <QColor>
#include <QFont>

#include "print/PageCanvas.h"
#include "print/PreviewSurface.h"

class QPainter;

namespace vell {

/// The Qt font for a page font: its pixel height at its own resolution, unhinted so
/// that measuring and drawing agree at any scale.
QFont ToQFont(const TPrintFont& font);
/// RGB colours as they are; system colours through the application palette.
QColor ToQColor(TColor color);

/// Replays recorded pages on a QPainter (printer, PDF or the preview's scaled view).
class QtPainterCanvas final : public PageCanvas {
public:
    explicit QtPainterCanvas(QPainter& painter);

    void SetFont(const TPrintFont& font) override;
    const TPrintFont& Font() const override { return font_; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    int PenWidth() const override { return penWidth_; }
    int TextWidth(std::string_view text) override;
    void TextOut(int x, int y, std::string_view text) override;
    void Polyline(std::span<const TPoint> points) override;

private:
    QPainter& painter_;
    TPrintFont font_;
    QColor textColor_ = Qt::black;
    double ascent_ = 0;
    int penWidth_ = 1;
};

/// The preview's screen canvas.
class QtPreviewCanvas final : public PreviewCanvas {
public:
    explicit QtPreviewCanvas(QPainter& painter) : painter_(painter) {}

    TColor ResolveColor(TColor color) const override;
    void SetPen(TPenStyle style, TColor color) override;
    void SetBrush(std::optional<TColor> color) override;
    void FillRect(const TRect& rect) override;
    void Rectangle(const TRect& rect) override;
    void StretchDraw(const TRect& rect, const TMetafile& page) override;

private:
    QPainter& painter_;
    std::optional<QColor> brush_;
    QColor pen_ = Qt::black;
    TPenStyle penStyle_ = TPenStyle::psSolid;
};

}  // namespace vell
