#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/qt/MainCode.h"
#include "app/qt/Pictures.h"
#include "base/qt/QtStrings.h"

namespace vell {
namespace {

QLabel* StatusPanel(QWidget* parent, const char* name, const char* caption) {
    auto* panel = new QLabel(Utf8ToQString(caption), parent);
    panel->setObjectName(Utf8ToQString(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedWidth(85);
    return panel;
}

}  // namespace

TMainForm::TMainForm(const MainFormServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Vell"));
    setGeometry(192, 84, 557, 216);
    CreateControls();
    CreateMenus();
    CreateToolButtons();
    WireCommands();
    WireDocuments();
    WireShell();
    CreateFormSave();
    FormCreate();
    CreatePrinting();
    // Alt pressed and released alone opens the Start menu: the filter sees the keys
    // before the focused control does.
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm() {
    qApp->removeEventFilter(this);
    // The records go before the controls they point at.
    pages_.clear();
}

void TMainForm::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlEditor = new QFrame(this);
    pnlEditor->setObjectName(QStringLiteral("pnlEditor"));
    auto* editorLayout = new QVBoxLayout(pnlEditor);
    editorLayout->setContentsMargins(2, 2, 2, 2);
    PageCtrl = new QTabWidget(pnlEditor);
    PageCtrl->setObjectName(QStringLiteral("PageCtrl"));
    PageCtrl->setFocusPolicy(Qt::NoFocus);
    editorLayout->addWidget(PageCtrl);
    // A right click on the tabs or the frame opens the editor menu; the text controls
    // report theirs through ContextMenuRequested.
    for (QWidget* area : {static_cast<QWidget*>(pnlEditor), static_cast<QWidget*>(PageCtrl)}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& pos) { EditorMenuPopup(area->mapToGlobal(pos)); });
    }
    connect(PageCtrl, &QTabWidget::currentChanged, this, [this] {
        if (pageChangeSuppressed_ == 0 && PageCtrl->count() > 0)
            PageCtrlChange();
    });
    layout->addWidget(pnlEditor, 1);

    pnlStatus = new QWidget(this);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    auto* statusLayout = new QHBoxLayout(pnlStatus);
    statusLayout->setContentsMargins(0, 1, 0, 1);
    statusLayout->setSpacing(2);
    pnlPos = StatusPanel(pnlStatus, "pnlPos", "1 : 1");
    pnlSize = StatusPanel(pnlStatus, "pnlSize", "0 b");
    pnlMod = StatusPanel(pnlStatus, "pnlMod", "Modified");
    pnlInsert = StatusPanel(pnlStatus, "pnlInsert", "Insert");
    pnlLineEnds = StatusPanel(pnlStatus, "pnlLineEnds", "CR LF");
    pnlEncoding = StatusPanel(pnlStatus, "pnlEncoding", "Windows-1252");
    // The longest caption must fit, whatever the font.
    pnlEncoding->setFixedWidth(
        std::max(85, pnlEncoding->fontMetrics().horizontalAdvance(pnlEncoding->text()) + 12));
    pnlMisc = new QFrame(pnlStatus);
    pnlMisc->setObjectName(QStringLiteral("pnlMisc"));
    pnlMisc->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* miscLayout = new QHBoxLayout(pnlMisc);
    // The field fills the panel, 3 pixels in from each side, and follows its width.
    miscLayout->setContentsMargins(3, 0, 3, 0);
    edtCmd = new QLineEdit(pnlMisc);
    edtCmd->setObjectName(QStringLiteral("edtCmd"));
    edtCmd->setFrame(false);
    lblNotice = new QLabel(pnlMisc);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->hide();
    miscLayout->addWidget(lblNotice);
    miscLayout->addWidget(edtCmd);
    for (QWidget* panel : {static_cast<QWidget*>(pnlPos), static_cast<QWidget*>(pnlSize),
                           static_cast<QWidget*>(pnlMod), static_cast<QWidget*>(pnlInsert),
                           static_cast<QWidget*>(pnlLineEnds), static_cast<QWidget*>(pnlEncoding)})
        statusLayout->addWidget(panel);
    statusLayout->addWidget(pnlMisc, 1);
    // 19 pixels at 96 dpi; a larger system font needs more.
    pnlStatus->setFixedHeight(std::max(19, pnlPos->fontMetrics().height() + 6));
    layout->addWidget(pnlStatus);

    pnlBtns = new QWidget(this);
    pnlBtns->setObjectName(QStringLiteral("pnlBtns"));
    pnlBtns->setFixedHeight(26);
    auto* buttonsLayout = new QHBoxLayout(pnlBtns);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->setSpacing(0);
    pnlStartBtn = new QWidget(pnlBtns);
    pnlStartBtn->setObjectName(QStringLiteral("pnlStartBtn"));
    pnlStartBtn->setFixedWidth(60);
    StartBtn = new QPushButton(QStringLiteral("&Start"), pnlStartBtn);
    StartBtn->setObjectName(QStringLiteral("StartBtn"));
    StartBtn->setToolTip(QStringLiteral("Click here to begin"));
    StartBtn->setIcon(ApplicationPicture());
    StartBtn->setFocusPolicy(Qt::NoFocus);
    StartBtn->setGeometry(0, 1, 57, 25);
    connect(StartBtn, &QPushButton::clicked, this, &TMainForm::StartBtnClick);
    pnlToolbarBtns = new QWidget(pnlBtns);
    pnlToolbarBtns->setObjectName(QStringLiteral("pnlToolbarBtns"));
    buttonsLayout->addWidget(pnlStartBtn);
    buttonsLayout->addWidget(pnlToolbarBtns);
    buttonsLayout->addStretch(1);
    layout->addWidget(pnlBtns);
}

void TMainForm::FormCreate() {
    setWindowIcon(QApplication::windowIcon().isNull() ? ApplicationPicture()
                                                      : QApplication::windowIcon());
    SizeStartButton();
}

void TMainForm::SizeStartButton() {
    const QString caption = StartBtn->text();  // measured with its '&', as drawn plainly
    const int before = StartBtn->fontMetrics().horizontalAdvance(caption);
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    StartBtn->setFont(font);
    const int after = QFontMetrics(font).horizontalAdvance(caption);
    const int delta = after - before;
    StartBtn->resize(StartBtn->width() + delta, StartBtn->height());
    pnlStartBtn->setFixedWidth(pnlStartBtn->maximumWidth() + delta);
}

void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The desktop's fonts or style changed: the caption font may have, too.
    if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::StyleChange)
        SizeStartButton();
    // The desktop's theme changed: colours stored as system colours follow it.
    if (event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::ApplicationPaletteChange) {
        // Only the colours: a page keeps the font the Font command gave it.
        for (auto& [sheet, page] : pages_)
            ApplyColors(page.memo);
    }
}

}  // namespace vell
