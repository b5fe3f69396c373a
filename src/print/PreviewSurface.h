#pragma once

#include <optional>

#include "print/PrintTypes.h"

namespace vell {

class TMetafile;

/// The scrolling window that shows the preview, in screen pixels.
class PreviewSurface {
public:
    virtual ~PreviewSurface() = default;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual int LogPixelsX() const = 0;
    virtual int LogPixelsY() const = 0;
    virtual int VScrollBarWidth() const = 0;
    virtual int HScrollBarHeight() const = 0;
    /// Ranges are the scrollable content sizes; positions are clamped by the surface.
    virtual void SetScrollRanges(int horizontal, int vertical) = 0;
    virtual void SetHorzPosition(int position) = 0;
    virtual void SetVertPosition(int position) = 0;
    virtual void Repaint() = 0;
};

enum class TPenStyle { psSolid, psDot };

/// What painting the preview needs of a screen canvas. Rectangles exclude their right
/// and bottom edges; `Rectangle` outlines with the pen and fills with the brush.
class PreviewCanvas {
public:
    virtual ~PreviewCanvas() = default;
    /// An RGB value (0x00BBGGRR) for any colour, system colours included.
    virtual TColor ResolveColor(TColor color) const = 0;
    virtual void SetPen(TPenStyle style, TColor color) = 0;
    /// No value: a clear brush.
    virtual void SetBrush(std::optional<TColor> color) = 0;
    virtual void FillRect(const TRect& rect) = 0;
    virtual void Rectangle(const TRect& rect) = 0;
    /// Draws a recorded page scaled into `rect`.
    virtual void StretchDraw(const TRect& rect, const TMetafile& page) = 0;
};

/// Fills `rect` with a linear gradient from `beginColor` (first row or column) to
/// `endColor` (last one).
void FillGradient(PreviewCanvas& canvas, const TRect& rect, TColor beginColor, TColor endColor,
                  TGradientOrientation orientation);

}  // namespace vell
