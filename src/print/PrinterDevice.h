#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "print/PrintTypes.h"

namespace vell {

class TMetafile;

/// The process-wide printer as the page printer needs it. Every query and job operation
/// raises EPrinter when no printer is available; TextWidth always answers, since pages
/// are measured also without a printer.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    virtual int LogPixelsX() const = 0;  ///< pixels per inch, horizontal
    virtual int LogPixelsY() const = 0;
    virtual int PhysicalWidth() const = 0;  ///< the whole sheet in printer pixels
    virtual int PhysicalHeight() const = 0;
    virtual int PhysicalOffsetX() const = 0;  ///< paper edge to printable area, pixels
    virtual int PhysicalOffsetY() const = 0;
    /// External leading of the device's own default font, in printer pixels.
    virtual int ExternalLeading() const = 0;
    virtual std::uintptr_t Handle() const = 0;

    virtual TPrinterOrientation Orientation() const = 0;
    virtual void SetOrientation(TPrinterOrientation orientation) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual int Copies() const = 0;
    virtual void SetCopies(int copies) = 0;

    virtual bool Printing() const = 0;
    virtual void BeginDoc() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;
    virtual void NewPage() = 0;
    /// Replays a recorded page with its origin at the printable area's top-left corner.
    virtual void DrawPage(const TMetafile& page) = 0;

    /// Width of `text` (code-page bytes) in `font` at the font's PixelsPerInch, in pixels.
    virtual int TextWidth(const TPrintFont& font, std::string_view text) const = 0;
};

}  // namespace vell
