/*
 * Holds the value types the print code shares: colours packed as 0x00BBGGRR with a flag bit for
 * system colours, and enumerations for print options. It also holds a four-bit set of page
 * borders, integer points, rectangles with exclusive right and bottom edges, and a font whose
 * pixel height follows from its point size and resolution.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/Alignment.h"

namespace vell {

/// 0x00BBGGRR, or 0x80000000 plus a system colour index.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;

// With the high bit set, the low bits are a system colour index. Such a colour must go through
// PreviewCanvas::ResolveColor before RedOf, GreenOf and BlueOf give real channels.
inline constexpr bool IsSystemColor(TColor c) {
    return (c & 0x80000000u) != 0;
}
inline constexpr int RedOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int GreenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int BlueOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
// The channels are not masked, so each argument must lie in 0 to 255. For example, RGBColor(0xC0,
// 0xC0, 0xC0) equals clSilver.
inline constexpr TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

enum class TMeasureUnit { muInches, muMillimeters };
enum class TLineSpacing { lsHalfSpace, lsSingleSpace, lsSingleAndAHalf, lsDoubleSpace };
enum class TZoomLocation { zlTopLeft, zlTopCenter, zlCenter };
enum class TGradientOrientation { goHorizontal, goVertical };
enum class TPrinterOrientation { poPortrait = 0, poLandscape = 1 };

enum class TPageBorder { pbTop, pbBottom, pbLeft, pbRight };

/// A set of page borders; bit 0 top, bit 1 bottom, bit 2 left, bit 3 right.
class TPageBorders {
public:
    constexpr TPageBorders() = default;
    constexpr TPageBorders(std::initializer_list<TPageBorder> borders) {
        for (TPageBorder b : borders) {
            Include(b);
        }
    }
    // Only the low four bits survive, so FromBits(0xFF) gives all four borders and Bits() never
    // exceeds 15.
    static constexpr TPageBorders FromBits(std::uint8_t bits) {
        TPageBorders s;
        s.bits_ = bits & 0x0F;
        return s;
    }
    constexpr std::uint8_t Bits() const { return bits_; }
    constexpr bool Contains(TPageBorder b) const { return (bits_ & Bit(b)) != 0; }
    constexpr void Include(TPageBorder b) { bits_ |= Bit(b); }
    constexpr void Exclude(TPageBorder b) { bits_ &= static_cast<std::uint8_t>(~Bit(b)); }
    constexpr bool Empty() const { return bits_ == 0; }
    friend constexpr bool operator==(TPageBorders, TPageBorders) = default;

private:
    // pbTop maps to 1, pbBottom to 2, pbLeft to 4 and pbRight to 8, following the enumeration's
    // order.
    static constexpr std::uint8_t Bit(TPageBorder b) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(b));
    }
    std::uint8_t bits_ = 0;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

/// Right and bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    // Because the edges are exclusive, size is a plain difference: {0, 0, 10, 5} is 10 wide and 5
    // high.
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

/// A font as the page printer uses it: a point size rebuilt for a resolution.
struct TPrintFont {
    std::string Name = "Courier New";
    int Size = 10;  ///< points
    int PixelsPerInch = 96;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    TColor Color = clWindowText;

    /// The character height in pixels at PixelsPerInch, as a negative number: the
    /// point size converted with halves rounded away from zero.
    int Height() const {
        // A negative Size counts the same as a positive one. At 10 points and 96 pixels per inch,
        // 10 * 96 / 72 = 13.33 rounds to 13, which gives -13; 12 points give exactly 16, which
        // gives -16.
        return -static_cast<int>(std::round(std::abs(Size) * PixelsPerInch / 72.0));
    }
    int PixelHeight() const { return -Height(); }

    friend bool operator==(const TPrintFont&, const TPrintFont&) = default;
};

}  // namespace vell
