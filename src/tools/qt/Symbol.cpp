/*
 * Builds the Insert Symbol dialog. One tab holds a 16 by 14 grid of the codes 32 to 255 and the
 * other lists the control codes 1 to 31; beside them sit OK, Cancel and a preview of the chosen
 * code. SelectedCode reads the code from whichever tab is current, and changes in the grid, the
 * list or the tabs refresh the preview through ShowPreview, each only for the page on view.
 * SetGridFont may change the grid's font; setVisible sizes the grid and the preview before the
 * dialog appears, and showEvent then sets the focus and fills the preview.
 */
#include "tools/qt/Symbol.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/qt/CodePageQt.h"
#include "base/qt/QtStrings.h"
#include "tools/SymbolTable.h"

namespace vell {

namespace {

// Converts one byte through the code-page conversion into the character shown in the grid and the
// preview.
QString CharText(unsigned char code) {
    const char ch = static_cast<char>(code);
    return CodePageToQString(std::string_view(&ch, 1));
}

}  // namespace

TSymbDlg::TSymbDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Insert Symbol"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The tab pages are created without a parent; addTab then takes them into the tab widget.
    Symbols = new QWidget;
    Symbols->setObjectName(QStringLiteral("Symbols"));
    ControlCharacters = new QWidget;
    ControlCharacters->setObjectName(QStringLiteral("ControlCharacters"));
    PageControl->addTab(Symbols, tr("&Symbols"));
    PageControl->addTab(ControlCharacters, tr("Co&ntrol Characters"));

    SymbGrid = new QTableWidget(kSymbolRows, kSymbolColumns, Symbols);
    SymbGrid->setObjectName(QStringLiteral("SymbGrid"));
    SymbGrid->setShowGrid(true);
    // There are no scroll bars, because SizeGrid fixes the grid at a size that shows all 224
    // cells.
    SymbGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SymbGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SymbGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SymbGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both headers are hidden and fixed, so only SizeGrid sets the cell sizes.
    for (QHeaderView* header : {SymbGrid->horizontalHeader(), SymbGrid->verticalHeader()}) {
        header->hide();
        // The hidden headers would otherwise widen every cell to their own minimum.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    for (int row = 0; row < kSymbolRows; ++row) {
        for (int column = 0; column < kSymbolColumns; ++column) {
            // Cells are filled row by row; e.g. row 1, column 0 holds code 48.
            auto* item = new QTableWidgetItem(CharText(SymbolAt(column, row)));
            item->setTextAlignment(Qt::AlignCenter);
            SymbGrid->setItem(row, column, item);
        }
    }
    // Code 32 becomes current before the signals are connected, so this raises no preview;
    // showEvent fills it in.
    SymbGrid->setCurrentCell(0, 0);
    SizeGrid();
    auto* symbolsLayout = new QVBoxLayout(Symbols);
    symbolsLayout->addWidget(SymbGrid);

    Label1 = new QLabel(tr("Code"), ControlCharacters);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(tr("Description"), ControlCharacters);
    Label2->setObjectName(QStringLiteral("Label2"));
    ControlList = new QListWidget(ControlCharacters);
    ControlList->setObjectName(QStringLiteral("ControlList"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ControlList->setFont(fixed);
    ControlList->setUniformItemSizes(true);
    // Entry i, counting from 0, describes code i + 1, which matches SelectedCode on this tab.
    for (std::string_view entry : ControlCharacterEntries())
        ControlList->addItem(Utf8ToQString(entry));
    auto* headings = new QHBoxLayout;
    headings->addWidget(Label1);
    // "Description" stands over the entries' text, which starts after six characters.
    headings->addSpacing(
        std::max(0, QFontMetrics(fixed).horizontalAdvance(QStringLiteral("123456")) -
                        Label1->sizeHint().width()));
    headings->addWidget(Label2, 1);
    auto* controlLayout = new QVBoxLayout(ControlCharacters);
    controlLayout->addLayout(headings);
    controlLayout->addWidget(ControlList);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    btnOK = new QPushButton(tr("&OK"), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), Panel1);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    GroupBox1 = new QGroupBox(tr("Symbol:"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    NumLabel = new QLabel(GroupBox1);
    NumLabel->setObjectName(QStringLiteral("NumLabel"));
    NumLabel->setAlignment(Qt::AlignCenter);
    CharLabel = new QLabel(GroupBox1);
    CharLabel->setObjectName(QStringLiteral("CharLabel"));
    CharLabel->setAlignment(Qt::AlignCenter);
    CharLabel->setTextFormat(Qt::PlainText);
    auto* previewLayout = new QVBoxLayout(GroupBox1);
    previewLayout->addWidget(NumLabel);
    previewLayout->addWidget(CharLabel);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(btnOK);
    panelLayout->addWidget(btnCancel);
    panelLayout->addSpacing(btnOK->sizeHint().height() / 2);
    panelLayout->addWidget(GroupBox1);
    panelLayout->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addWidget(Panel1, 0, Qt::AlignTop);
    // The dialog takes the size its contents need, whatever the font and scale.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SymbGrid->setFocus();

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The slots take no arguments, so Qt drops the row and column values the signals carry.
    connect(SymbGrid, &QTableWidget::currentCellChanged, this, &TSymbDlg::SymbGridClick);
    connect(ControlList, &QListWidget::currentRowChanged, this, &TSymbDlg::ControlListClick);
    connect(PageControl, &QTabWidget::currentChanged, this, &TSymbDlg::PageControlChange);
    // Double-clicking a cell or an entry confirms the dialog at once.
    connect(SymbGrid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(ControlList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Any font is forced to 10 points, and the grid's text takes the palette's window text colour. The
// cells are then resized for the new font.
void TSymbDlg::SetGridFont(const QFont& font) {
    QFont sized = font;
    sized.setPointSize(10);
    SymbGrid->setFont(sized);
    QPalette palette = SymbGrid->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    SymbGrid->setPalette(palette);
    SizeGrid();
}

// The cell side comes from the font's height and its widest character over codes 32 to 255, plus
// the style's focus frame margin and one pixel on each side. Example: height 16, widest 14 and
// margin 3 give a side of 22; with a 1-pixel frame the grid is then 354 by 310 pixels.
void TSymbDlg::SizeGrid() {
    const QFontMetrics metrics(SymbGrid->font());
    int widest = 0;
    for (int code = SymbolAt(0, 0); code <= SymbolAt(kSymbolColumns - 1, kSymbolRows - 1); ++code)
        widest =
            std::max(widest, metrics.horizontalAdvance(CharText(static_cast<unsigned char>(code))));
    const int margin =
        SymbGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, SymbGrid) + 1;
    const int side = SymbolCellSide(metrics.height(), widest, margin);
    SymbGrid->horizontalHeader()->setDefaultSectionSize(side);
    SymbGrid->verticalHeader()->setDefaultSectionSize(side);
    for (int row = 0; row < kSymbolRows; ++row)
        SymbGrid->setRowHeight(row, side);
    for (int column = 0; column < kSymbolColumns; ++column)
        SymbGrid->setColumnWidth(column, side);
    const SymbolGridExtent extent = SymbolGridSize(side, SymbGrid->frameWidth());
    // The grid is fixed at the computed extent, so the layout neither stretches nor squeezes it.
    SymbGrid->setFixedSize(extent.width, extent.height);
}

// A missing current cell or row reads as -1 and is clamped to 0, which gives code 32 on the grid
// and code 1 in the list. For example, row 2, column 5 gives 32 + 32 + 5 = 69.
unsigned char TSymbDlg::SelectedCode() const {
    if (PageControl->currentWidget() == Symbols)
        return SymbolAt(std::max(SymbGrid->currentColumn(), 0),
                        std::max(SymbGrid->currentRow(), 0));
    return static_cast<unsigned char>(std::max(ControlList->currentRow(), 0) + 1);
}

void TSymbDlg::setVisible(bool visible) {
    // Sized before Qt places the dialog over its owner, which it does from the size.
    if (visible) {
        QFont preview = SymbGrid->font();
        preview.setPointSize(24);
        CharLabel->setFont(preview);
        SizeGrid();
        // Room for the widest character, so the dialog keeps its size as the preview
        // changes.
        const QFontMetrics metrics(preview);
        int widest = 0;
        for (int code = SymbolAt(0, 0); code <= SymbolAt(kSymbolColumns - 1, kSymbolRows - 1);
             ++code)
            widest = std::max(
                widest, metrics.horizontalAdvance(CharText(static_cast<unsigned char>(code))));
        // The preview label is made wide enough for the widest of the codes 32 to 255 at the
        // preview size.
        CharLabel->setMinimumSize(widest, metrics.height());
        // Activating the layout applies the fixed size now, before QDialog::setVisible places the
        // dialog.
        layout()->activate();
    }
    QDialog::setVisible(visible);
}

void TSymbDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The arrow keys move in the grid, not between the tabs.
    if (PageControl->currentWidget() == Symbols)
        SymbGrid->setFocus();
    // The list starts on its first entry, so its tab always has a selected code.
    if (ControlList->currentRow() < 0)
        ControlList->setCurrentRow(0);
    // Refreshes the preview for the current tab, since the earlier selection signals may not have
    // shown it.
    PageControlChange();
}

void TSymbDlg::SymbGridClick() {
    // Grid changes are ignored while the other tab is shown, so the preview follows only the
    // visible page.
    if (PageControl->currentWidget() == Symbols)
        ShowPreview(SelectedCode());
}

void TSymbDlg::ControlListClick() {
    if (PageControl->currentWidget() == ControlCharacters)
        ShowPreview(SelectedCode());
}

void TSymbDlg::PageControlChange() {
    // On a tab switch, the preview shows the selection of the page that has just become visible.
    ShowPreview(SelectedCode());
}

void TSymbDlg::ShowPreview(unsigned char code) {
    NumLabel->setText(QString::number(code));
    CharLabel->setText(CharText(code));
}

}  // namespace vell
