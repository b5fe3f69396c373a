/*
 * Builds the options dialog in code: four tabs of settings, file types and program information,
 * each widget named, with a fixed keyboard order. Fill copies an EditorOptions value into the
 * controls and keeps it in options_. The colour buttons edit options_ directly, and Chosen starts
 * from that copy and overlays each control's state, so colours reach the result with no control of
 * their own. The file-type grid is read back in the order its rows are shown. accept commits
 * pending edits before closing.
 */
#include "app/qt/Options.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AboutData.h"
#include "app/FileFilters.h"
#include "app/qt/Pictures.h"
#include "app/qt/ViewSettingsQt.h"
#include "base/qt/QtStrings.h"
#include "controls/VersionInfo.h"
#include "controls/qt/NumEdit.h"
#include "platform/qt/QtLocaleServices.h"

namespace vell {
namespace {

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QCheckBox(caption, parent), name);
}

/// A drop-down list of fixed choices, shown in the order of the enum they stand for.
QComboBox* ChoiceList(QWidget* parent, const char* name, const QStringList& items) {
    auto* list = Named(new QComboBox(parent), name);
    list->addItems(items);
    // The list widens to its longest item instead of taking a fixed width.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QToolButton* FlatButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText(caption);
    // autoRaise draws the button flat until the pointer is over it; the fixed vertical policy
    // keeps the three colour buttons from stretching in height.
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

/// A whole, non-negative number of at most two digits.
TNumEdit* TwoDigitField(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* field = Named(new TNumEdit(parent), name);
    field->SetAllowFloat(false);
    field->SetAllowNegative(false);
    field->SetMaxValue(maximum);
    field->SetMinValue(minimum);
    field->Loaded();
    // Two characters cap what can be typed; the ranges passed here, 0 to 50 and 1 to 99, both fit.
    field->setMaxLength(2);
    // Room for the two digits and the frame, whatever the font.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                         field->fontMetrics().height());
    return field;
}

}  // namespace

// Each tab is created before it is added.
TOptionsDlg::TOptionsDlg(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(tr("Options"));
    PageCtrl = Named(new QTabWidget(this), "PageCtrl");
    tabSettings = CreateSettingsTab();
    tabMoreSettings = CreateMoreSettingsTab();
    tabFileTypes = CreateFileTypesTab();
    tabAbout = CreateAboutTab();
    PageCtrl->addTab(tabSettings, tr("Settings"));
    PageCtrl->addTab(tabMoreSettings, tr("More Settings"));
    PageCtrl->addTab(tabFileTypes, tr("File Types"));
    PageCtrl->addTab(tabAbout, tr("About"));

    btnOK = Named(new QPushButton(tr("&OK"), this), "btnOK");
    btnOK->setDefault(true);
    btnCancel = Named(new QPushButton(tr("&Cancel"), this), "btnCancel");
    // OK goes through the overridden accept below, so pending edits are committed first; Cancel
    // goes straight to reject.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageCtrl);
    layout->addLayout(buttons);
    // A fixed border: the dialog takes the size its contents need at the current font.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs last because it names widgets from every tab, which must all exist by then.
    SetTabOrder();
}

QWidget* TOptionsDlg::CreateSettingsTab() {
    auto* tab = Named(new QWidget, "tabSettings");

    GroupBox1 = Named(new QGroupBox(tr("Colors:"), tab), "GroupBox1");
    btnForeground = FlatButton(GroupBox1, "btnForeground", tr("Foreground"));
    btnBackground = FlatButton(GroupBox1, "btnBackground", tr("Background"));
    btnReset = FlatButton(GroupBox1, "btnReset", tr("Reset"));
    // The sample shows its text in the editor's font and colours; autoFillBackground makes it
    // paint the Window colour that ShowColors sets.
    pnlColors = Named(new QLabel(QStringLiteral("AaBbCcXxYyZz"), GroupBox1), "pnlColors");
    pnlColors->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlColors->setAlignment(Qt::AlignCenter);
    pnlColors->setAutoFillBackground(true);
    pnlColors->setMargin(4);
    connect(btnForeground, &QToolButton::clicked, this, &TOptionsDlg::btnForegroundClick);
    connect(btnBackground, &QToolButton::clicked, this, &TOptionsDlg::btnBackgroundClick);
    connect(btnReset, &QToolButton::clicked, this, &TOptionsDlg::btnResetClick);
    auto* colorButtons = new QVBoxLayout;
    // No spacing, so the three colour buttons stack without gaps.
    colorButtons->setSpacing(0);
    for (QToolButton* button : {btnForeground, btnBackground, btnReset})
        colorButtons->addWidget(button);
    auto* colors = new QHBoxLayout(GroupBox1);
    colors->addLayout(colorButtons);
    colors->addWidget(pnlColors, 1);

    GroupBox2 = Named(new QGroupBox(tr("Flags:"), tab), "GroupBox2");
    chkStatus = CheckBox(GroupBox2, "chkStatus", tr("Show Status Bar"));
    chkMultiLinePages = CheckBox(GroupBox2, "chkMultiLinePages", tr("MultiLine Pages"));
    chkTabsAsSpaces = CheckBox(GroupBox2, "chkTabsAsSpaces", tr("Tabs As Spaces"));
    chkBackup = CheckBox(GroupBox2, "chkBackup", tr("Backup Files"));
    chkSaveLineBreaks = CheckBox(GroupBox2, "chkSaveLineBreaks", tr("Save Line Breaks"));
    chkFindText = CheckBox(GroupBox2, "chkFindText", tr("Find Text At Cursor"));
    chkOpenInPagesDir = CheckBox(GroupBox2, "chkOpenInPagesDir", tr("Open In Page's Dir"));
    chkKeepLineEnds = CheckBox(GroupBox2, "chkKeepLineEnds", tr("Keep Each File's Line Ends"));
    chkReadUtf8 = CheckBox(GroupBox2, "chkReadUtf8", tr("Read UTF-8 Files As UTF-8"));
    // The first seven flags sit in two columns, four on the left and three on the right; the last
    // two span both columns.
    auto* flags = new QGridLayout(GroupBox2);
    flags->addWidget(chkStatus, 0, 0);
    flags->addWidget(chkMultiLinePages, 1, 0);
    flags->addWidget(chkTabsAsSpaces, 2, 0);
    flags->addWidget(chkOpenInPagesDir, 3, 0);
    flags->addWidget(chkBackup, 0, 1);
    flags->addWidget(chkSaveLineBreaks, 1, 1);
    flags->addWidget(chkFindText, 2, 1);
    flags->addWidget(chkKeepLineEnds, 4, 0, 1, 2);
    flags->addWidget(chkReadUtf8, 5, 0, 1, 2);

    lblNewLineEnds = Named(new QLabel(tr("New documents' line ends:"), tab), "lblNewLineEnds");
    // Fill and Chosen convert between the enum and the list index by a plain cast, so these items
    // must keep the enum's order and count.
    cbxNewLineEnds =
        ChoiceList(tab, "cbxNewLineEnds",
                   {QStringLiteral("CR LF"), QStringLiteral("LF"), QStringLiteral("CR")});
    lblNewLineEnds->setBuddy(cbxNewLineEnds);
    lblNewEncoding = Named(new QLabel(tr("New documents' encoding:"), tab), "lblNewEncoding");
    cbxNewEncoding = ChoiceList(tab, "cbxNewEncoding",
                                {QStringLiteral("Windows-1252"), QStringLiteral("UTF-8")});
    lblNewEncoding->setBuddy(cbxNewEncoding);
    auto* newDocuments = new QGridLayout;
    newDocuments->addWidget(lblNewLineEnds, 0, 0);
    newDocuments->addWidget(cbxNewLineEnds, 0, 1, Qt::AlignLeft);
    newDocuments->addWidget(lblNewEncoding, 1, 0);
    newDocuments->addWidget(cbxNewEncoding, 1, 1, Qt::AlignLeft);
    newDocuments->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addLayout(newDocuments);
    layout->addStretch(1);
    return tab;
}

QWidget* TOptionsDlg::CreateMoreSettingsTab() {
    auto* tab = Named(new QWidget, "tabMoreSettings");

    GroupBox3 = Named(new QGroupBox(tr("Documents:"), tab), "GroupBox3");
    Label9 = Named(new QLabel(tr("Number Of Docs To Keep:"), GroupBox3), "Label9");
    // The number of recent documents kept is limited to 0 to 50.
    edtNumDocs = TwoDigitField(GroupBox3, "edtNumDocs", 0, 50);
    Label9->setBuddy(edtNumDocs);
    chkAddToShellMenu = CheckBox(GroupBox3, "chkAddToShellMenu", tr("Add To Shell Menu"));
    chkPurgeNonExistentFiles =
        CheckBox(GroupBox3, "chkPurgeNonExistentFiles", tr("Drop Non-Existent Files"));
    btnClear = Named(new QPushButton(tr("Clear"), GroupBox3), "btnClear");
    connect(btnClear, &QPushButton::clicked, this, &TOptionsDlg::btnClearClick);
    auto* documents = new QGridLayout(GroupBox3);
    documents->addWidget(Label9, 0, 0);
    documents->addWidget(edtNumDocs, 0, 1, Qt::AlignLeft);
    documents->addWidget(chkAddToShellMenu, 1, 0, 1, 2);
    documents->addWidget(chkPurgeNonExistentFiles, 2, 0, 1, 2);
    documents->addWidget(btnClear, 3, 0, Qt::AlignLeft);
    documents->setColumnStretch(1, 1);

    GroupBox4 = Named(new QGroupBox(tr("File Groups:"), tab), "GroupBox4");
    chkUseFileGroups = CheckBox(GroupBox4, "chkUseFileGroups", tr("Use File Groups"));
    lblFileGroups = Named(new QLabel(tr("Ext:"), GroupBox4), "lblFileGroups");
    // The text is only a starting value; Fill replaces it from the options.
    edtFileGroupExt = Named(new QLineEdit(QStringLiteral(".GRU"), GroupBox4), "edtFileGroupExt");
    lblFileGroups->setBuddy(edtFileGroupExt);
    // Toggling file groups re-runs UpdateControlStates, so the extension field is enabled or
    // disabled at once.
    connect(chkUseFileGroups, &QCheckBox::toggled, this, &TOptionsDlg::UpdateControlStates);
    auto* groups = new QHBoxLayout(GroupBox4);
    groups->addWidget(chkUseFileGroups);
    groups->addStretch(1);
    groups->addWidget(lblFileGroups);
    groups->addWidget(edtFileGroupExt);

    Label8 = Named(new QLabel(tr("Block Indent:"), tab), "Label8");
    edtBlockIndent = TwoDigitField(tab, "edtBlockIndent", 1, 99);
    // Starts at the field's minimum; Fill replaces it with the stored indent.
    edtBlockIndent->SetIntValue(1);
    Label8->setBuddy(edtBlockIndent);
    auto* indent = new QHBoxLayout;
    indent->addWidget(Label8);
    indent->addWidget(edtBlockIndent);
    indent->addStretch(1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(GroupBox3);
    layout->addWidget(GroupBox4);
    layout->addLayout(indent);
    layout->addStretch(1);
    return tab;
}

QWidget* TOptionsDlg::CreateFileTypesTab() {
    auto* tab = Named(new QWidget, "tabFileTypes");
    Label7 = Named(new QLabel(tr("Drag the left column to change the order."), tab), "Label7");

    // The header row and the header column are the grid's fixed cells; rows move by
    // dragging their header cell, which changes only the order in which they are shown.
    FileGrid = Named(new QTableWidget(static_cast<int>(FileGridDataRows), 2, tab), "FileGrid");
    FileGrid->setHorizontalHeaderLabels({tr("Description"), tr("Filter")});
    FileGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FileGrid->horizontalHeader()->setSectionsClickable(false);
    QHeaderView* rows = FileGrid->verticalHeader();
    // Moving a header section changes only the visual order: each logical row keeps its items, and
    // ShownFileRows maps positions back through logicalIndex.
    rows->setSectionsMovable(true);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(FileGrid->fontMetrics().height() + 4);
    // The header width follows the screen's DPI: 10 pixels at 96 DPI, 20 at 192, and never less
    // than 10.
    rows->setFixedWidth(std::max(10, FileGrid->logicalDpiX() * 10 / 96));
    // Empty labels, one per row, so the header cells show no row numbers.
    FileGrid->setVerticalHeaderLabels(QStringList(static_cast<int>(FileGridDataRows), QString()));
    // Every cell gets an item here, so FillFileGrid and ShownFileRows can call item() on any cell
    // without a null result.
    for (int row = 0; row < FileGrid->rowCount(); ++row) {
        for (int column = 0; column < FileGrid->columnCount(); ++column)
            FileGrid->setItem(row, column, new QTableWidgetItem);
    }
    // Every cell is edited where it stands: the editor opens on the current cell, and
    // Tab moves on to the next one.
    FileGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    FileGrid->setTabKeyNavigation(true);
    // Only one cell at a time can be selected.
    FileGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FileGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Wide enough that the built-in list's longest description shows whole in its
    // half, and about eight rows high.
    const int half =
        FileGrid->fontMetrics().horizontalAdvance(QStringLiteral("Interface Files (*.idl;*.odl)")) +
        FileGrid->fontMetrics().averageCharWidth() * 2;
    // Width is two halves plus the row header, the scroll bar and both frame edges; height is nine
    // rows, one for the header row and about eight for data.
    FileGrid->setMinimumSize(2 * half + rows->width() +
                                 FileGrid->verticalScrollBar()->sizeHint().width() +
                                 2 * FileGrid->frameWidth(),
                             rows->defaultSectionSize() * 9);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(Label7);
    layout->addWidget(FileGrid, 1);
    return tab;
}

QWidget* TOptionsDlg::CreateAboutTab() {
    auto* tab = Named(new QWidget, "tabAbout");
    // 32 pixels below 192 DPI; integer division doubles it to 64 at 192 DPI, and the max keeps it
    // at least 32 below 96.
    const int iconSize = 32 * std::max(1, logicalDpiX() / 96);
    Image1 = Named(new QLabel(tab), "Image1");
    Image1->setPixmap(ApplicationPicture().pixmap(iconSize, iconSize));
    // The filter lets eventFilter see double clicks on the program picture.
    Image1->installEventFilter(this);
    COFImage = Named(new QLabel(tab), "COFImage");
    COFImage->setPixmap(HiddenPicture().pixmap(iconSize, iconSize));
    // Stays hidden until Fill shows it from ShowEasterEgg or a double click on Image1 toggles it.
    COFImage->setVisible(false);

    // The program always carries its version block; without one the reader fails here.
    const AboutData about = ReadAboutData(TVersionInfo(ProgramFileName()), QtLocaleServices());
    lblProduct = Named(new QLabel(Utf8ToQString(about.ProductName), tab), "lblProduct");
    QFont bold = lblProduct->font();
    bold.setBold(true);
    lblProduct->setFont(bold);
    lblVersionInfo = Named(new QLabel(Utf8ToQString(VersionText(about)), tab), "lblVersionInfo");
    lblCopyright = Named(new QLabel(Utf8ToQString(about.Copyright), tab), "lblCopyright");
    Bevel1 = Named(new QFrame(tab), "Bevel1");
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    lblEMail = Named(new QLabel(tr("E-Mail: ") + Utf8ToQString(about.EMail), tab), "lblEMail");
    lblComments = Named(new QLabel(Utf8ToQString(about.Comments), tab), "lblComments");
    lblComments->setWordWrap(true);
    lblComments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Each text label can be selected with the mouse, so its text can be copied.
    for (QLabel* label : {lblProduct, lblVersionInfo, lblCopyright, lblEMail, lblComments})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* pictures = new QVBoxLayout;
    pictures->addWidget(Image1);
    pictures->addWidget(COFImage);
    pictures->addStretch(1);
    auto* texts = new QVBoxLayout;
    // The element type is spelled out because the list mixes QLabel and QFrame pointers, from
    // which a braced list cannot deduce one type.
    for (QWidget* widget : std::initializer_list<QWidget*>{lblProduct, lblVersionInfo, lblCopyright,
                                                           Bevel1, lblEMail})
        texts->addWidget(widget);
    // The comments label takes the stretch, so it absorbs any extra height.
    texts->addWidget(lblComments, 1);
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(pictures);
    layout->addLayout(texts, 1);
    return tab;
}

void TOptionsDlg::SetTabOrder() {
    // setTabOrder links one pair at a time, so each widget here follows the one before it: the
    // tabs' controls in the order they appear, then the grid, then OK and Cancel.
    const std::initializer_list<QWidget*> order = {
        PageCtrl,        btnForeground,     btnBackground,
        btnReset,        chkStatus,         chkMultiLinePages,
        chkTabsAsSpaces, chkBackup,         chkSaveLineBreaks,
        chkFindText,     chkOpenInPagesDir, chkKeepLineEnds,
        chkReadUtf8,     cbxNewLineEnds,    cbxNewEncoding,
        edtNumDocs,      chkAddToShellMenu, chkPurgeNonExistentFiles,
        btnClear,        chkUseFileGroups,  edtFileGroupExt,
        edtBlockIndent,  FileGrid,          btnOK,
        btnCancel};
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous != nullptr)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void TOptionsDlg::Fill(const EditorOptions& options, bool recentListEmpty,
                       std::function<void()> clearRecent) {
    // options_ is the base that Chosen copies and that the colour buttons edit.
    options_ = options;
    recentListEmpty_ = recentListEmpty;
    // Kept for btnClearClick; recentListEmpty only sets whether Clear starts enabled.
    clearRecent_ = std::move(clearRecent);

    // The sample takes the editor font, so it shows the text as the page would.
    pnlColors->setFont(ToQFont(options.View.Font));
    ShowColors();
    chkStatus->setChecked(options.View.ShowStatusBar);
    chkMultiLinePages->setChecked(options.View.MultiLinePages);
    chkBackup->setChecked(options.Documents.BackupFiles);
    chkSaveLineBreaks->setChecked(options.Documents.SaveWithLineBreaks);
    chkTabsAsSpaces->setChecked(options.Documents.TabsAsSpaces);
    chkFindText->setChecked(options.Find.FindTextAtCursor);
    chkOpenInPagesDir->setChecked(options.Documents.OpenInPagesDir);
    chkKeepLineEnds->setChecked(options.Documents.KeepLineEnds);
    chkReadUtf8->setChecked(options.Documents.ReadUtf8);
    // The enum value becomes the list index, e.g. the second line-end style selects the second
    // item.
    cbxNewLineEnds->setCurrentIndex(static_cast<int>(options.Documents.NewLineEnds));
    cbxNewEncoding->setCurrentIndex(static_cast<int>(options.Documents.NewEncoding));
    edtNumDocs->SetIntValue(options.Documents.MaxRecentDocs);
    chkAddToShellMenu->setChecked(options.Documents.AddToShellMenu);
    chkPurgeNonExistentFiles->setChecked(options.Documents.PurgeNonExistentFiles);
    chkUseFileGroups->setChecked(options.Documents.UseFileGroups);
    edtFileGroupExt->setText(Utf8ToQString(options.Documents.FileGroupExt));
    edtBlockIndent->SetIntValue(options.Tools.IndentLength);
    // The stored filter is split into rows by the free function FillFileGrid before it reaches the
    // grid.
    FillFileGrid(FileTypesInUse(options.Documents.FileTypes));
    COFImage->setVisible(options.View.ShowEasterEgg);
    // Runs after the file-group checkbox is set, so Clear and the extension field match the values
    // just filled.
    UpdateControlStates();
}

EditorOptions TOptionsDlg::Chosen() const {
    EditorOptions chosen = options_;  // carries the colours as edited
    chosen.View.ShowStatusBar = chkStatus->isChecked();
    chosen.View.MultiLinePages = chkMultiLinePages->isChecked();
    chosen.Documents.BackupFiles = chkBackup->isChecked();
    chosen.Documents.SaveWithLineBreaks = chkSaveLineBreaks->isChecked();
    chosen.Documents.TabsAsSpaces = chkTabsAsSpaces->isChecked();
    chosen.Find.FindTextAtCursor = chkFindText->isChecked();
    chosen.Documents.OpenInPagesDir = chkOpenInPagesDir->isChecked();
    chosen.Documents.KeepLineEnds = chkKeepLineEnds->isChecked();
    chosen.Documents.ReadUtf8 = chkReadUtf8->isChecked();
    // The reverse of the cast in Fill: the list index becomes the enum value.
    chosen.Documents.NewLineEnds = static_cast<LineEndStyle>(cbxNewLineEnds->currentIndex());
    chosen.Documents.NewEncoding = static_cast<TextEncoding>(cbxNewEncoding->currentIndex());
    chosen.Documents.MaxRecentDocs = edtNumDocs->IntValue();
    chosen.Documents.AddToShellMenu = chkAddToShellMenu->isChecked();
    chosen.Documents.PurgeNonExistentFiles = chkPurgeNonExistentFiles->isChecked();
    chosen.Documents.UseFileGroups = chkUseFileGroups->isChecked();
    chosen.Documents.FileGroupExt = QStringToUtf8(edtFileGroupExt->text());
    chosen.Tools.IndentLength = edtBlockIndent->IntValue();
    // Rows are taken in shown order, so a row dragged to a new place moves within the filter that
    // BuildFilter builds.
    const FileGridRows rows = ShownFileRows();
    chosen.Documents.FileTypes = BuildFilter(rows);
    // COFImage is hidden while its tab is not shown: ask for its own setting.
    chosen.View.ShowEasterEgg = !COFImage->isHidden();
    return chosen;
}

void TOptionsDlg::FillFileGrid(std::string_view filter) {
    // The vell:: prefix calls the free function, not this member of the same name, which would
    // call itself.
    const FileGridRows rows = vell::FillFileGrid(filter);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const FileGridRow& cells = rows[static_cast<std::size_t>(row)];
        // Row i of the result goes to logical row i; any drag order already held by the header is
        // not reset.
        FileGrid->item(row, 0)->setText(Utf8ToQString(cells.Description));
        FileGrid->item(row, 1)->setText(Utf8ToQString(cells.Filter));
    }
}

FileGridRows TOptionsDlg::ShownFileRows() const {
    FileGridRows rows;
    const QHeaderView* header = FileGrid->verticalHeader();
    for (int shown = 0; shown < static_cast<int>(rows.size()); ++shown) {
        // For example, if the third row was dragged to the top, logicalIndex(0) is 2, and its
        // cells become the first entry.
        const int row = header->logicalIndex(shown);
        rows[static_cast<std::size_t>(shown)] = {QStringToUtf8(FileGrid->item(row, 0)->text()),
                                                 QStringToUtf8(FileGrid->item(row, 1)->text())};
    }
    return rows;
}

void TOptionsDlg::accept() {
    // Moving the focus away commits a cell being edited and validates a numeric field.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // Runs after the focus change, so each field is checked against its range once its edit is
    // committed.
    edtNumDocs->Validate();
    edtBlockIndent->Validate();
    QDialog::accept();
}

void TOptionsDlg::showEvent(QShowEvent* event) {
    // Each showing opens on the Settings tab, whichever tab was last shown.
    PageCtrl->setCurrentWidget(tabSettings);
    QDialog::showEvent(event);
}

bool TOptionsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        COFImage->setVisible(COFImage->isHidden());
        // Returning true consumes the double click, so the label gets no further handling of it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TOptionsDlg::ShowColors() {
    QPalette sample = pnlColors->palette();
    // The colours come from options_, which the colour buttons change, not from any control.
    sample.setColor(QPalette::WindowText, ToQColor(options_.View.ForegroundColor, palette()));
    sample.setColor(QPalette::Window, ToQColor(options_.View.BackgroundColor, palette()));
    pnlColors->setPalette(sample);
}

void TOptionsDlg::btnForegroundClick() {
    QColorDialog ColorDlg(ToQColor(options_.View.ForegroundColor, palette()), this);
    if (ColorDlg.exec() == QDialog::Accepted) {
        // Only an accepted dialog changes options_; Cancel keeps the previous colour.
        options_.View.ForegroundColor = ToColorValue(ColorDlg.selectedColor());
        ShowColors();
    }
}

void TOptionsDlg::btnBackgroundClick() {
    QColorDialog ColorDlg(ToQColor(options_.View.BackgroundColor, palette()), this);
    if (ColorDlg.exec() == QDialog::Accepted) {
        options_.View.BackgroundColor = ToColorValue(ColorDlg.selectedColor());
        ShowColors();
    }
}

void TOptionsDlg::btnResetClick() {
    // ResetColors changes options_.View in place; only the sample is refreshed.
    ResetColors(options_.View);
    ShowColors();
}

void TOptionsDlg::btnClearClick() {
    // clearRecent_ is skipped when Fill was given an empty function, but the list is still marked
    // empty and Clear is disabled.
    if (clearRecent_)
        clearRecent_();
    recentListEmpty_ = true;
    UpdateControlStates();
}

void TOptionsDlg::UpdateControlStates() {
    // The states depend only on whether the recent list is empty and on the file-group checkbox.
    const OptionsControlStates states =
        OptionsStates(recentListEmpty_, chkUseFileGroups->isChecked());
    btnClear->setEnabled(states.clearEnabled);
    lblFileGroups->setEnabled(states.fileGroupExtEnabled);
    edtFileGroupExt->setEnabled(states.fileGroupExtEnabled);
}

}  // namespace vell
