#include "tools/qt/Symbol.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>

#include "base/qt/CodePageQt.h"
#include "base/qt/QtStrings.h"
#include "tools/SymbolTable.h"

namespace vell {

namespace {

QString CharText(unsigned char code) {
    const char ch = static_cast<char>(code);
    return CodePageToQString(std::string_view(&ch, 1));
}

}  // namespace

TSymbDlg::TSymbDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Insert Symbol"));
    setFixedSize(427, 312);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(0, 0, 331, 312);
    Symbols = new QWidget;
    Symbols->setObjectName(QStringLiteral("Symbols"));
    ControlCharacters = new QWidget;
    ControlCharacters->setObjectName(QStringLiteral("ControlCharacters"));
    PageControl->addTab(Symbols, tr("&Symbols"));
    PageControl->addTab(ControlCharacters, tr("Co&ntrol Characters"));

    SymbGrid = new QTableWidget(kSymbolRows, kSymbolColumns, Symbols);
    SymbGrid->setObjectName(QStringLiteral("SymbGrid"));
    SymbGrid->setGeometry(8, 8, 308, 270);
    SymbGrid->horizontalHeader()->hide();
    SymbGrid->verticalHeader()->hide();
    SymbGrid->setShowGrid(true);
    SymbGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SymbGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SymbGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SymbGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    const int cell = 18 * logicalDpiX() / 96;
    for (int row = 0; row < kSymbolRows; ++row) {
        SymbGrid->setRowHeight(row, cell);
        for (int column = 0; column < kSymbolColumns; ++column) {
            auto* item = new QTableWidgetItem(CharText(SymbolAt(column, row)));
            item->setTextAlignment(Qt::AlignCenter);
            SymbGrid->setItem(row, column, item);
        }
    }
    for (int column = 0; column < kSymbolColumns; ++column)
        SymbGrid->setColumnWidth(column, cell);
    SymbGrid->setCurrentCell(0, 0);

    Label1 = new QLabel(tr("Code"), ControlCharacters);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(11, 4);
    Label2 = new QLabel(tr("Description"), ControlCharacters);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(53, 4);
    ControlList = new QListWidget(ControlCharacters);
    ControlList->setObjectName(QStringLiteral("ControlList"));
    ControlList->setGeometry(8, 20, 308, 258);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    ControlList->setFont(fixed);
    ControlList->setUniformItemSizes(true);
    for (std::string_view entry : ControlCharacterEntries())
        ControlList->addItem(Utf8ToQString(entry));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(331, 0, 96, 312);
    btnOK = new QPushButton(tr("&OK"), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(12, 20, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), Panel1);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(12, 52, 75, 25);
    GroupBox1 = new QGroupBox(tr("Symbol:"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(11, 91, 77, 89);
    NumLabel = new QLabel(GroupBox1);
    NumLabel->setObjectName(QStringLiteral("NumLabel"));
    NumLabel->setGeometry(8, 24, 61, 16);
    NumLabel->setAlignment(Qt::AlignCenter);
    CharLabel = new QLabel(GroupBox1);
    CharLabel->setObjectName(QStringLiteral("CharLabel"));
    CharLabel->setGeometry(8, 44, 61, 37);
    CharLabel->setAlignment(Qt::AlignCenter);
    CharLabel->setTextFormat(Qt::PlainText);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(SymbGrid, &QTableWidget::currentCellChanged, this, &TSymbDlg::SymbGridClick);
    connect(ControlList, &QListWidget::currentRowChanged, this, &TSymbDlg::ControlListClick);
    connect(PageControl, &QTabWidget::currentChanged, this, &TSymbDlg::PageControlChange);
    connect(SymbGrid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(ControlList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TSymbDlg::SetGridFont(const QFont& font) {
    QFont sized = font;
    sized.setPointSize(10);
    SymbGrid->setFont(sized);
    QPalette palette = SymbGrid->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    SymbGrid->setPalette(palette);
}

unsigned char TSymbDlg::SelectedCode() const {
    if (PageControl->currentWidget() == Symbols)
        return SymbolAt(std::max(SymbGrid->currentColumn(), 0),
                        std::max(SymbGrid->currentRow(), 0));
    return static_cast<unsigned char>(std::max(ControlList->currentRow(), 0) + 1);
}

void TSymbDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QFont preview = SymbGrid->font();
    preview.setPointSize(24);
    CharLabel->setFont(preview);
    if (ControlList->currentRow() < 0)
        ControlList->setCurrentRow(0);
    PageControlChange();
}

void TSymbDlg::SymbGridClick() {
    if (PageControl->currentWidget() == Symbols)
        ShowPreview(SelectedCode());
}

void TSymbDlg::ControlListClick() {
    if (PageControl->currentWidget() == ControlCharacters)
        ShowPreview(SelectedCode());
}

void TSymbDlg::PageControlChange() {
    ShowPreview(SelectedCode());
}

void TSymbDlg::ShowPreview(unsigned char code) {
    NumLabel->setText(QString::number(code));
    CharLabel->setText(CharText(code));
}

}  // namespace vell
