#pragma once

#include <span>
#include <string_view>

#include "print/PrintTypes.h"

namespace vell {

/// A drawing surface in printer pixels: the page being recorded, or a device that
/// replays a recorded page. Text is drawn transparently with its cell's top-left corner
/// at the given point.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    virtual void SetFont(const TPrintFont& font) = 0;
    virtual const TPrintFont& Font() const = 0;
    /// 0 draws the thinnest line the device has.
    virtual void SetPenWidth(int width) = 0;
    virtual int PenWidth() const = 0;
    virtual int TextWidth(std::string_view text) = 0;
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual void Polyline(std::span<const TPoint> points) = 0;

    void MoveTo(int x, int y) { pen_ = {x, y}; }
    /// A two-point polyline from the pen position; the pen then stays at the end.
    void LineTo(int x, int y) {
        const TPoint line[2] = {pen_, {x, y}};
        Polyline(line);
        pen_ = {x, y};
    }

private:
    TPoint pen_;
};

}  // namespace vell
