/*
 * Hosts the page printer's preview in a Qt scroll area. The view owns the printer, registers
 * itself as the printer's preview surface, and answers the surface's queries from the viewport.
 * The printer supplies scroll ranges as content sizes, and UpdateScrollBars turns them into Qt
 * ranges and page steps, again on every resize. Painting shifts the painter by the scroll bar
 * values and lets PaintPreview draw through a canvas over the viewport.
 */
#include "print/qt/PagePrinterView.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "print/qt/QtPainterCanvas.h"

namespace vell {

TPagePrinterView::TPagePrinterView(PrinterDevice& printer, const PrintLocale& locale,
                                   QWidget* parent)
    : QAbstractScrollArea(parent), printer_(std::make_unique<TPagePrinter>(printer, locale)) {
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    viewport()->setAutoFillBackground(true);
    printer_->SetPreviewSurface(this);
}

TPagePrinterView::~TPagePrinterView() {
    // printer_ is destroyed only after this body runs. Unregistering first means the printer
    // cannot call back into a view that is being torn down.
    printer_->SetPreviewSurface(nullptr);
}

int TPagePrinterView::ClientWidth() const {
    return viewport()->width();
}
int TPagePrinterView::ClientHeight() const {
    return viewport()->height();
}
int TPagePrinterView::LogPixelsX() const {
    return viewport()->logicalDpiX();
}
int TPagePrinterView::LogPixelsY() const {
    return viewport()->logicalDpiY();
}

// Both bars use the style's single scroll bar extent, so the two answers are always equal.
int TPagePrinterView::VScrollBarWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int TPagePrinterView::HScrollBarHeight() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void TPagePrinterView::SetScrollRanges(int horizontal, int vertical) {
    hRange_ = horizontal;
    vRange_ = vertical;
    UpdateScrollBars();
}

void TPagePrinterView::SetHorzPosition(int position) {
    horizontalScrollBar()->setValue(position);
}

void TPagePrinterView::SetVertPosition(int position) {
    verticalScrollBar()->setValue(position);
}

void TPagePrinterView::Repaint() {
    viewport()->update();
}

void TPagePrinterView::UpdateScrollBars() {
    // The page printer speaks of content sizes; Qt's scroll bars of the part that does
    // not fit.
    const QSize client = viewport()->size();
    // For example, content 800 wide in a 300-wide viewport gives a range of 0 to 500 and a page
    // step of 300. Content narrower than the viewport gives a range of 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, hRange_ - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, vRange_ - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

void TPagePrinterView::paintEvent(QPaintEvent*) {
    QPalette palette = viewport()->palette();
    const QColor background = ToQColor(printer_->GetColor());
    // The viewport fills its background from the palette's Window colour, so the printer's colour
    // is copied there, and only when it differs.
    if (palette.color(QPalette::Window) != background) {
        palette.setColor(QPalette::Window, background);
        viewport()->setPalette(palette);
    }
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // The preview box is the larger of the client area and the scroll range, as a
    // client-aligned child of a scrolling box would be.
    const int boxWidth = std::max(viewport()->width(), hRange_);
    const int boxHeight = std::max(viewport()->height(), vRange_);
    QtPreviewCanvas canvas(painter);
    printer_->PaintPreview(canvas, boxWidth, boxHeight);
}

void TPagePrinterView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// The deltas are ignored, because paintEvent shifts by the current bar values; a full repaint is
// enough.
void TPagePrinterView::scrollContentsBy(int, int) {
    viewport()->update();
}

}  // namespace vell
