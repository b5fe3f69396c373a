#pragma once

#include <QPainter>
#include <array>
#include <memory>
#include <vector>

#include "print/PrinterDevice.h"

class QPrinter;

namespace vell {

/// The shared QPrinter as the page printer's device. Text is measured with a per-byte
/// advance table of the font at printer resolution, so that laying out a long
/// document costs one addition per character.
class QtPrinterDevice final : public PrinterDevice {
public:
    explicit QtPrinterDevice(QPrinter& printer);
    ~QtPrinterDevice() override;

    int LogPixelsX() const override;
    int LogPixelsY() const override;
    int PhysicalWidth() const override;
    int PhysicalHeight() const override;
    int PhysicalOffsetX() const override;
    int PhysicalOffsetY() const override;
    int ExternalLeading() const override;
    std::uintptr_t Handle() const override;

    TPrinterOrientation Orientation() const override;
    void SetOrientation(TPrinterOrientation orientation) override;
    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    int Copies() const override;
    void SetCopies(int copies) override;

    bool Printing() const override;
    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    void NewPage() override;
    void DrawPage(const TMetafile& page) override;

    int TextWidth(const TPrintFont& font, std::string_view text) const override;

    QPrinter& Printer() { return printer_; }

private:
    void Check() const;
    QRect FullRect() const;
    QRect PaintRect() const;

    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    struct Advances {
        TPrintFont font;
        std::array<double, 256> width;
    };
    const Advances& AdvancesFor(const TPrintFont& font) const;
    // Body, header and footer fonts alternate on every page: keep a few tables.
    mutable std::vector<Advances> advances_;
};

}  // namespace vell
