/*
 * Adapts a referenced QPrinter to the PrinterDevice interface. Geometry and job settings are read
 * from or written to the printer once Check has confirmed it is valid. Drawing goes through a
 * QPainter that is owned from BeginDoc until EndDoc or Abort. DrawPage replays recorded metafile
 * pages onto that painter, and NewPage and DrawPage both need BeginDoc to have succeeded first.
 * Text widths come from a small cache of per-byte advance tables measured at printer resolution.
 */
#include "print/qt/QtPrinterDevice.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>

#include "base/CodePage.h"
#include "base/qt/CodePageQt.h"
#include "print/Metafile.h"
#include "print/PrintErrors.h"
#include "print/qt/QtPainterCanvas.h"

namespace vell {

QtPrinterDevice::QtPrinterDevice(QPrinter& printer) : printer_(printer) {}

// Ends a painter that is still active, so a device destroyed in the middle of a job does not leave
// the painter running on the printer.
QtPrinterDevice::~QtPrinterDevice() {
    if (painter_ && painter_->isActive()) {
        painter_->end();
    }
}

void QtPrinterDevice::Check() const {
    if (!printer_.isValid()) {
        throw EPrinter("There is no default printer currently selected");
    }
}

QRect QtPrinterDevice::FullRect() const {
    Check();
    // Pixel rectangles use the printer's single resolution for both axes, which is also why
    // LogPixelsX and LogPixelsY return the same value.
    return printer_.pageLayout().fullRectPixels(printer_.resolution());
}

QRect QtPrinterDevice::PaintRect() const {
    Check();
    return printer_.pageLayout().paintRectPixels(printer_.resolution());
}

int QtPrinterDevice::LogPixelsX() const {
    Check();
    return printer_.resolution();
}

int QtPrinterDevice::LogPixelsY() const {
    Check();
    return printer_.resolution();
}

int QtPrinterDevice::PhysicalWidth() const {
    return FullRect().width();
}
int QtPrinterDevice::PhysicalHeight() const {
    return FullRect().height();
}
int QtPrinterDevice::PhysicalOffsetX() const {
    // The paint rectangle's top-left corner inside the full page is the printable area's offset,
    // that is, the margins in device pixels.
    return PaintRect().left();
}
int QtPrinterDevice::PhysicalOffsetY() const {
    return PaintRect().top();
}

int QtPrinterDevice::ExternalLeading() const {
    Check();
    QFont font;
    // A 10-point font in printer pixels is points times dpi / 72 with integer division, so 600 dpi
    // gives 83 pixels; max keeps the size at least 1 for a tiny resolution.
    font.setPixelSize(std::max(1, printer_.resolution() * 10 / 72));
    return static_cast<int>(std::lround(QFontMetricsF(font).leading()));
}

std::uintptr_t QtPrinterDevice::Handle() const {
    Check();
    // The handle is the QPrinter's address, so it means something only while the referenced
    // printer lives.
    return reinterpret_cast<std::uintptr_t>(&printer_);
}

TPrinterOrientation QtPrinterDevice::Orientation() const {
    Check();
    return printer_.pageLayout().orientation() == QPageLayout::Landscape
               ? TPrinterOrientation::poLandscape
               : TPrinterOrientation::poPortrait;
}

void QtPrinterDevice::SetOrientation(TPrinterOrientation orientation) {
    Check();
    printer_.setPageOrientation(orientation == TPrinterOrientation::poLandscape
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
}

std::string QtPrinterDevice::Title() const {
    Check();
    return QStringToCodePage(printer_.docName());
}

void QtPrinterDevice::SetTitle(const std::string& title) {
    Check();
    printer_.setDocName(CodePageToQString(title));
}

int QtPrinterDevice::Copies() const {
    Check();
    return printer_.copyCount();
}

void QtPrinterDevice::SetCopies(int copies) {
    Check();
    printer_.setCopyCount(copies);
}

bool QtPrinterDevice::Printing() const {
    return painter_ && painter_->isActive();
}

void QtPrinterDevice::BeginDoc() {
    Check();
    painter_ = std::make_unique<QPainter>();
    // On failure the painter is dropped, so Printing() reports false and a later BeginDoc starts
    // from a fresh painter.
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        throw EPrinter("Printing could not be started");
    }
}

void QtPrinterDevice::EndDoc() {
    if (Printing()) {
        painter_->end();
    }
    painter_.reset();
}

void QtPrinterDevice::Abort() {
    if (Printing()) {
        // abort is called while the painter is still active; the painter is then ended, and it is
        // dropped in every case.
        printer_.abort();
        painter_->end();
    }
    painter_.reset();
}

void QtPrinterDevice::NewPage() {
    // A failed newPage is reported with the same error as calling it when no document is printing.
    if (!Printing() || !printer_.newPage()) {
        throw EPrinter("Printer is not printing");
    }
}

void QtPrinterDevice::DrawPage(const TMetafile& page) {
    if (!Printing()) {
        throw EPrinter("Printer is not printing");
    }
    // The painter's origin is the printable area's corner, as the page was recorded.
    painter_->save();
    QtPainterCanvas canvas(*painter_);
    page.Play(canvas);
    // Restoring undoes any state change the replay made to the painter, so every page starts from
    // the state it had before DrawPage.
    painter_->restore();
}

const QtPrinterDevice::Advances& QtPrinterDevice::AdvancesFor(const TPrintFont& font) const {
    for (const Advances& a : advances_) {
        if (a.font == font) {
            return a;
        }
    }
    // At most 8 tables are kept, and the oldest inserted is evicted first, because a hit does not
    // reorder them. A reference returned earlier is valid only until a later call misses, since
    // erase and push_back move the elements.
    if (advances_.size() >= 8) {
        advances_.erase(advances_.begin());
    }
    Advances a{font, {}};
    const QFontMetricsF metrics(ToQFont(font));
    // Each byte value is measured as the Unicode character the code page maps it to, so the table
    // indexes widths by raw text bytes.
    for (int b = 0; b < 256; ++b) {
        a.width[static_cast<std::size_t>(b)] = metrics.horizontalAdvance(
            QChar(static_cast<char16_t>(CodePageToUnicode(static_cast<unsigned char>(b)))));
    }
    advances_.push_back(std::move(a));
    return advances_.back();
}

int QtPrinterDevice::TextWidth(const TPrintFont& font, std::string_view text) const {
    const Advances& a = AdvancesFor(font);
    double width = 0;
    for (char c : text) {
        // The fractional advances are added up and rounded once at the end, so three bytes of 2.4
        // each give 7 rather than the 6 that per-byte rounding would give.
        width += a.width[static_cast<unsigned char>(c)];
    }
    return static_cast<int>(std::lround(width));
}

}  // namespace vell
