#pragma once

#include <QAbstractScrollArea>
#include <memory>

#include "print/PagePrinter.h"
#include "print/PreviewSurface.h"

namespace vell {

/// The page printer's window: a scroll area whose viewport shows the preview of the
/// current page. It owns the page printer; everything it shows comes from PaintPreview.
class TPagePrinterView : public QAbstractScrollArea, public PreviewSurface {
    Q_OBJECT

public:
    TPagePrinterView(PrinterDevice& printer, const PrintLocale& locale, QWidget* parent = nullptr);
    ~TPagePrinterView() override;

    TPagePrinter& Printer() { return *printer_; }
    const TPagePrinter& Printer() const { return *printer_; }

    int ClientWidth() const override;
    int ClientHeight() const override;
    int LogPixelsX() const override;
    int LogPixelsY() const override;
    int VScrollBarWidth() const override;
    int HScrollBarHeight() const override;
    void SetScrollRanges(int horizontal, int vertical) override;
    void SetHorzPosition(int position) override;
    void SetVertPosition(int position) override;
    void Repaint() override;

    QSize sizeHint() const override { return {89, 115}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();

    std::unique_ptr<TPagePrinter> printer_;
    int hRange_ = 0;
    int vRange_ = 0;
};

}  // namespace vell
