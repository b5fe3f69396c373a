/*
 * Builds the page setup dialog: groups for font, options, margins with borders, and header and
 * footer, beside a small preview page rendered by the dialog's own page printer. Fill loads a
 * TPageSetup into the controls, and Result reads them back; the chosen font lives in printFont_
 * rather than in a control. Finished edits, checkbox clicks and the font dialog call
 * UpdatePreview, which copies differing values into the sample printer and reprints the fixed
 * sample text only when something changed. Both arrow buttons share one format menu, which inserts
 * codes into whichever field opened it last.
 */
#include "print/qt/PgSetup.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/qt/CodePageQt.h"
#include "base/qt/QtStrings.h"
#include "controls/qt/NumEdit.h"
#include "print/qt/QtPainterCanvas.h"

namespace vell {

namespace {

// The fixed lines the preview prints, handed to the sample printer through SetLines in the
// constructor. The long lines let wrapping show, and the indented line shows its leading spaces.
const char* const kSampleText[] = {
    "Page Setup",
    "",
    "This sample page shows the print font, the margins and the border lines, the "
    "header and the footer as they will appear on paper.",
    "",
    "Long lines are wrapped at the right margin when Wrap Lines is ticked; otherwise "
    "they are cut off where the text area ends.",
    "",
    "    Indented text keeps its spaces and tabs.",
    "",
    "The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the "
    "lazy dog. The quick brown fox jumps over the lazy dog.",
};

// Builds a margin field that accepts non-negative decimals up to 100 in at most 6 characters and
// starts at 1. Its width fits seven zeros plus 12 pixels.
TNumEdit* MarginField(QWidget* parent, const char* name) {
    auto* field = new TNumEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->SetAllowFloat(true);
    field->SetAllowNegative(false);
    field->SetMaxValue(100);
    field->setMaxLength(6);
    field->Loaded();
    field->SetValue(1);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    return field;
}

// ClickFocus keeps the border boxes out of the tab chain, which the constructor's setTabOrder list
// also leaves out.
QCheckBox* BorderBox(QWidget* parent, const char* name, const QString& tip) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    box->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    return box;
}

// QFont::pointSize() is -1 for a pixel-sized font, so a size of zero or less falls back to 10.
// Only the family, size, bold and italic are taken, and the colour is forced black.
TPrintFont FromQFont(const QFont& font) {
    TPrintFont f;
    f.Name = QStringToCodePage(font.family());
    f.Size = font.pointSize() > 0 ? font.pointSize() : 10;
    f.Bold = font.bold();
    f.Italic = font.italic();
    f.Color = clBlack;
    return f;
}

}  // namespace

TPageDlg::TPageDlg(PrinterDevice& printer, const PrintLocale& locale, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("PageDlg"));
    setWindowTitle(tr("Page Setup"));

    grpPrintFont = new QGroupBox(tr("Print Font:"), this);
    grpPrintFont->setObjectName(QStringLiteral("grpPrintFont"));
    pnlPrintFont = new QLabel(grpPrintFont);
    pnlPrintFont->setObjectName(QStringLiteral("pnlPrintFont"));
    pnlPrintFont->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlPrintFont->setLineWidth(2);
    pnlPrintFont->setAlignment(Qt::AlignCenter);
    pnlPrintFont->setAutoFillBackground(true);
    pnlPrintFont->setBackgroundRole(QPalette::Base);
    pnlPrintFont->setMinimumSize(169, 29);
    btnFont = new QPushButton(tr("&Font..."), grpPrintFont);
    btnFont->setObjectName(QStringLiteral("btnFont"));
    auto* fontLayout = new QVBoxLayout(grpPrintFont);
    fontLayout->addWidget(pnlPrintFont, 1);
    fontLayout->addWidget(btnFont, 0, Qt::AlignHCenter);

    grpOptions = new QGroupBox(tr("Options:"), this);
    grpOptions->setObjectName(QStringLiteral("grpOptions"));
    chkSelected = new QCheckBox(tr("Print Selected Text"), grpOptions);
    chkSelected->setObjectName(QStringLiteral("chkSelected"));
    chkLandscape = new QCheckBox(tr("Landscape"), grpOptions);
    chkLandscape->setObjectName(QStringLiteral("chkLandscape"));
    chkWrapLines = new QCheckBox(tr("Wrap Lines"), grpOptions);
    chkWrapLines->setObjectName(QStringLiteral("chkWrapLines"));
    auto* optionsLayout = new QVBoxLayout(grpOptions);
    optionsLayout->addWidget(chkSelected);
    optionsLayout->addWidget(chkLandscape);
    optionsLayout->addWidget(chkWrapLines);

    grpMargins = new QGroupBox(tr("Margins (and Borders):"), this);
    grpMargins->setObjectName(QStringLiteral("grpMargins"));
    edtLeft = MarginField(grpMargins, "edtLeft");
    edtRight = MarginField(grpMargins, "edtRight");
    edtTop = MarginField(grpMargins, "edtTop");
    edtBottom = MarginField(grpMargins, "edtBottom");
    chkLeft = BorderBox(grpMargins, "chkLeft", tr("Left border line"));
    chkRight = BorderBox(grpMargins, "chkRight", tr("Right border line"));
    chkTop = BorderBox(grpMargins, "chkTop", tr("Top border line"));
    chkBottom = BorderBox(grpMargins, "chkBottom", tr("Bottom border line"));
    auto* margins = new QGridLayout(grpMargins);
    margins->addWidget(new QLabel(tr("Left:"), grpMargins), 0, 0);
    margins->addWidget(edtLeft, 0, 1);
    margins->addWidget(chkLeft, 0, 2);
    margins->addWidget(new QLabel(tr("Right:"), grpMargins), 1, 0);
    margins->addWidget(edtRight, 1, 1);
    margins->addWidget(chkRight, 1, 2);
    margins->setColumnMinimumWidth(3, 12);
    margins->addWidget(new QLabel(tr("Top:"), grpMargins), 0, 4);
    margins->addWidget(edtTop, 0, 5);
    margins->addWidget(chkTop, 0, 6);
    margins->addWidget(new QLabel(tr("Bottom:"), grpMargins), 1, 4);
    margins->addWidget(edtBottom, 1, 5);
    margins->addWidget(chkBottom, 1, 6);

    grpHeaderFooter = new QGroupBox(tr("Header and Footer:"), this);
    grpHeaderFooter->setObjectName(QStringLiteral("grpHeaderFooter"));
    edtHeader = new QLineEdit(grpHeaderFooter);
    edtHeader->setObjectName(QStringLiteral("edtHeader"));
    edtFooter = new QLineEdit(grpHeaderFooter);
    edtFooter->setObjectName(QStringLiteral("edtFooter"));
    btnHeader = new QToolButton(grpHeaderFooter);
    btnHeader->setObjectName(QStringLiteral("btnHeader"));
    btnHeader->setArrowType(Qt::RightArrow);
    btnHeader->setToolTip(tr("Insert a format code"));
    btnFooter = new QToolButton(grpHeaderFooter);
    btnFooter->setObjectName(QStringLiteral("btnFooter"));
    btnFooter->setArrowType(Qt::RightArrow);
    btnFooter->setToolTip(tr("Insert a format code"));
    auto* headerFooter = new QGridLayout(grpHeaderFooter);
    headerFooter->addWidget(new QLabel(tr("Header:"), grpHeaderFooter), 0, 0);
    headerFooter->addWidget(edtHeader, 0, 1);
    headerFooter->addWidget(btnHeader, 0, 2);
    headerFooter->addWidget(new QLabel(tr("Footer:"), grpHeaderFooter), 1, 0);
    headerFooter->addWidget(edtFooter, 1, 1);
    headerFooter->addWidget(btnFooter, 1, 2);

    // The menu's order differs from the tag order, because each action passes its own tag to
    // FormatMenuClick. A caption of exactly "-" becomes a separator, and its tag of 0 gets no
    // handler.
    FormatPopup = new QMenu(this);
    FormatPopup->setObjectName(QStringLiteral("FormatPopup"));
    struct Item {
        const char* name;
        const char* caption;
        int tag;
    };
    // In a menu caption "&&" shows one ampersand.
    const Item items[] = {
        {"FileName1", "File Name - &&f", 1},
        {"FullPath1", "Full Path - &&F", 2},
        {"Page1", "Page - &&p", 5},
        {"Ampersand1", "Ampersand - &&&&", 6},
        {"N2", "-", 0},
        {"Date1", "Short Date -  &&d", 3},
        {"LongDateD1", "Long Date - &&D", 10},
        {"Time1", "Short Time - &&t", 4},
        {"LongTimeT1", "Long Time - &&T", 11},
        {"N1", "-", 0},
        {"LeftAlign1", "Left Align - &&l", 7},
        {"CenterAlign1", "Center Align - &&c", 8},
        {"RightAlign1", "Right Align - &&r", 9},
    };
    for (const Item& item : items) {
        QAction* action = QString::fromLatin1(item.caption) == QStringLiteral("-")
                              ? FormatPopup->addSeparator()
                              : FormatPopup->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.tag != 0) {
            const int tag = item.tag;
            connect(action, &QAction::triggered, this, [this, tag] { FormatMenuClick(tag); });
        }
    }

    // The preview has no frame and no scroll bars; every render in UpdatePreview ends with
    // ZoomToFit.
    view_ = new TPagePrinterView(printer, locale, this);
    view_->setObjectName(QStringLiteral("View"));
    view_->setFrameStyle(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setMinimumSize(137, 173);
    // The sample printer starts from a default font and 1-inch margins, with its progress and
    // cancel display switched off. The values from Fill reach it only through UpdatePreview.
    TPagePrinter& sample = view_->Printer();
    sample.SetFont(TPrintFont{});
    sample.SetMarginLeft(1.0);
    sample.SetMarginRight(1.0);
    sample.SetMarginTop(1.0);
    sample.SetMarginBottom(1.0);
    sample.SetPageBorderOffset(0.0625);
    sample.SetGradientBackground(false);
    sample.SetShowProgress(false);
    sample.SetShowCancel(false);
    sample.SetZoomPercent(15);
    sample.SetLines({std::begin(kSampleText), std::end(kSampleText)});

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(grpPrintFont, 0, 0);
    grid->addWidget(grpOptions, 0, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(grpMargins);
    left->addWidget(grpHeaderFooter);
    left->addStretch();
    grid->addLayout(left, 1, 0);
    grid->addWidget(view_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // SetFixedSize makes the dialog exactly its layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order runs down the font, options, margins, and header and footer groups to the buttons,
    // and leaves out the border checkboxes.
    setTabOrder(btnFont, chkSelected);
    setTabOrder(chkSelected, chkLandscape);
    setTabOrder(chkLandscape, chkWrapLines);
    setTabOrder(chkWrapLines, edtLeft);
    setTabOrder(edtLeft, edtRight);
    setTabOrder(edtRight, edtTop);
    setTabOrder(edtTop, edtBottom);
    setTabOrder(edtBottom, edtHeader);
    setTabOrder(edtHeader, btnHeader);
    setTabOrder(btnHeader, edtFooter);
    setTabOrder(edtFooter, btnFooter);
    setTabOrder(btnFooter, btnOK);
    setTabOrder(btnOK, btnCancel);

    // The header field is the starting target, so formatTarget_ is never null when the menu
    // inserts a code.
    formatTarget_ = edtHeader;
    auto update = [this] { UpdatePreview(); };
    // Text fields update on editingFinished (Enter or loss of focus) rather than on each
    // keystroke. The casts give the initializer list one element type for the margin fields and
    // the plain line edits.
    for (QLineEdit* field : {static_cast<QLineEdit*>(edtLeft), static_cast<QLineEdit*>(edtTop),
                             static_cast<QLineEdit*>(edtRight), static_cast<QLineEdit*>(edtBottom),
                             edtHeader, edtFooter}) {
        connect(field, &QLineEdit::editingFinished, this, update);
    }
    // clicked is emitted only by user action, not by setChecked, so Fill triggers no render;
    // showEvent supplies the first one.
    for (QCheckBox* box : {chkLeft, chkTop, chkRight, chkBottom, chkLandscape, chkWrapLines}) {
        connect(box, &QCheckBox::clicked, this, update);
    }
    connect(btnHeader, &QToolButton::clicked, this, &TPageDlg::btnHeaderClick);
    connect(btnFooter, &QToolButton::clicked, this, &TPageDlg::btnFooterClick);
    connect(btnFont, &QPushButton::clicked, this, &TPageDlg::btnFontClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The document name is shown in the font panel, drawn in the print font. Setting values here
// starts no preview update, because setChecked and setText emit neither clicked nor
// editingFinished.
void TPageDlg::Fill(const TPageSetup& setup, const QString& documentName) {
    chkSelected->setChecked(setup.PrintSelectedText);
    SetPrintFont(setup.Font);
    pnlPrintFont->setText(documentName);
    edtHeader->setText(CodePageToQString(setup.FriendlyHeader));
    edtFooter->setText(CodePageToQString(setup.FriendlyFooter));
    edtLeft->SetValue(setup.MarginLeft);
    edtRight->SetValue(setup.MarginRight);
    edtTop->SetValue(setup.MarginTop);
    edtBottom->SetValue(setup.MarginBottom);
    chkTop->setChecked(setup.PageBorders.Contains(TPageBorder::pbTop));
    chkBottom->setChecked(setup.PageBorders.Contains(TPageBorder::pbBottom));
    chkLeft->setChecked(setup.PageBorders.Contains(TPageBorder::pbLeft));
    chkRight->setChecked(setup.PageBorders.Contains(TPageBorder::pbRight));
    chkWrapLines->setChecked(setup.WordWrap);
    chkLandscape->setChecked(setup.Orientation == TPrinterOrientation::poLandscape);
}

// Builds a fresh setup from the controls on each call. The borders start empty and each ticked box
// adds its bit; the font is printFont_, which is already black.
TPageSetup TPageDlg::Result() const {
    TPageSetup setup;
    setup.PrintSelectedText = chkSelected->isChecked();
    setup.Font = printFont_;
    setup.FriendlyHeader = QStringToCodePage(edtHeader->text());
    setup.FriendlyFooter = QStringToCodePage(edtFooter->text());
    setup.MarginLeft = edtLeft->Value();
    setup.MarginRight = edtRight->Value();
    setup.MarginTop = edtTop->Value();
    setup.MarginBottom = edtBottom->Value();
    if (chkLeft->isChecked()) {
        setup.PageBorders.Include(TPageBorder::pbLeft);
    }
    if (chkRight->isChecked()) {
        setup.PageBorders.Include(TPageBorder::pbRight);
    }
    if (chkTop->isChecked()) {
        setup.PageBorders.Include(TPageBorder::pbTop);
    }
    if (chkBottom->isChecked()) {
        setup.PageBorders.Include(TPageBorder::pbBottom);
    }
    setup.WordWrap = chkWrapLines->isChecked();
    setup.Orientation = chkLandscape->isChecked() ? TPrinterOrientation::poLandscape
                                                  : TPrinterOrientation::poPortrait;
    return setup;
}

// Stores the font with its colour forced black and shows it in the font panel. The panel's text
// colour is set black too, matching the print colour.
void TPageDlg::SetPrintFont(const TPrintFont& font) {
    printFont_ = font;
    printFont_.Color = clBlack;
    QFont shown = ToQFont(printFont_);
    shown.setPointSize(printFont_.Size);
    pnlPrintFont->setFont(shown);
    QPalette palette = pnlPrintFont->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    pnlPrintFont->setPalette(palette);
}

void TPageDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first run renders whatever the sample holds, so the dialog never opens blank.
    UpdatePreview(true);
}

// Compares each setting with the sample printer and sets only those that differ. The sample is
// reprinted and zoomed to fit only when something changed or fontChosen is true, since the font is
// not among the compared values; renders_ counts the reprints. For example, ticking Landscape
// flips the orientation and gives one reprint, while pressing Enter in an unedited margin field
// reprints nothing.
void TPageDlg::UpdatePreview(bool fontChosen) {
    TPagePrinter& sample = View();
    const TPageSetup wanted = Result();
    bool changed = false;
    if (sample.GetOrientation() != wanted.Orientation) {
        sample.SetOrientation(wanted.Orientation);
        changed = true;
    }
    // Member-function pointers let one lambda compare and set each margin. The doubles are
    // compared exactly, so 1 and 1.0 match, but any edited digit counts as a change.
    auto margin = [&](double (TPagePrinter::*get)() const, void (TPagePrinter::*set)(double),
                      double value) {
        if ((sample.*get)() != value) {
            (sample.*set)(value);
            changed = true;
        }
    };
    margin(&TPagePrinter::GetMarginLeft, &TPagePrinter::SetMarginLeft, wanted.MarginLeft);
    margin(&TPagePrinter::GetMarginTop, &TPagePrinter::SetMarginTop, wanted.MarginTop);
    margin(&TPagePrinter::GetMarginRight, &TPagePrinter::SetMarginRight, wanted.MarginRight);
    margin(&TPagePrinter::GetMarginBottom, &TPagePrinter::SetMarginBottom, wanted.MarginBottom);
    if (sample.GetPageBorders() != wanted.PageBorders) {
        sample.SetPageBorders(wanted.PageBorders);
        changed = true;
    }
    if (sample.GetFriendlyHeader() != wanted.FriendlyHeader) {
        sample.SetFriendlyHeader(wanted.FriendlyHeader);
        changed = true;
    }
    if (sample.GetFriendlyFooter() != wanted.FriendlyFooter) {
        sample.SetFriendlyFooter(wanted.FriendlyFooter);
        changed = true;
    }
    if (sample.GetWordWrap() != wanted.WordWrap) {
        sample.SetWordWrap(wanted.WordWrap);
        changed = true;
    }
    if (changed || fontChosen) {
        sample.BeginDoc();
        sample.WriteLines(false);
        sample.EndDoc();
        sample.ZoomToFit();
        ++renders_;
    }
}

void TPageDlg::OpenFormatMenu(QLineEdit* target, QToolButton* button) {
    formatTarget_ = target;
    // The menu opens one pixel right of the button's right edge, level with its top, converted to
    // global coordinates.
    FormatPopup->popup(button->mapToGlobal(QPoint(button->width() + 1, 0)));
}

void TPageDlg::btnHeaderClick() {
    OpenFormatMenu(edtHeader, btnHeader);
}

void TPageDlg::btnFooterClick() {
    OpenFormatMenu(edtFooter, btnFooter);
}

// The code goes in at the cursor of whichever field opened the menu last, and QLineEdit::insert
// replaces any selection. Focus returns to that field only when it is enabled and visible.
void TPageDlg::FormatMenuClick(int tag) {
    formatTarget_->insert(Utf8ToQString(FormatCodeOfTag(tag)));
    if (formatTarget_->isEnabled() && formatTarget_->isVisible()) {
        formatTarget_->setFocus();
    }
}

// The font dialog starts from the panel's font and offers only scalable fonts, and cancelling it
// changes nothing. The chosen font is set on the sample printer directly, because UpdatePreview
// does not compare fonts; passing true forces the reprint.
void TPageDlg::btnFontClick() {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, pnlPrintFont->font(), this, tr("Font"),
                                              QFontDialog::ScalableFonts);
    if (!ok) {
        return;
    }
    SetPrintFont(FromQFont(chosen));
    View().SetFont(printFont_);
    UpdatePreview(true);
}

}  // namespace vell
