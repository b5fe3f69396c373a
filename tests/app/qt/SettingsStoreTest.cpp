/*
 * Runs the main window over the INI settings store inside a temporary directory. Start builds a
 * new store and form so the settings are read from the files as in a new run; Stop closes the form
 * so it writes them, then releases the store. Tests cover first-run defaults and the keys written,
 * every value surviving a restart, colours following a palette change, the machine file's mail
 * flag, and a refused write at close.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/FileFilters.h"
#include "app/qt/MainFormFixture.h"
#include "settings/qt/QtSettingsStore.h"
#include "support/FakeSettingsStore.h"

namespace vell::test {
namespace {

/// The main window over the real INI store in a folder of its own.
class SettingsStoreTest : public MainFormTest {
protected:
    // The per-user file; the machine file lives under etc in the same temporary directory.
    QString User() const { return dir.filePath(QStringLiteral("Korvan/Vell.ini")); }
    QString Machine() const { return dir.filePath(QStringLiteral("etc/Korvan/Vell.ini")); }

    /// A new run: a store opened afresh and the window shown (settings read).
    void Start() {
        // The old form goes first, so it never outlives the store it was built over.
        form.reset();
        store = std::make_unique<QtSettingsStore>(User(), Machine());
        form = std::make_unique<TMainForm>(
            MainFormServices{&prompts, &clipboard, nullptr, store.get()});
        form->show();
    }
    void Stop() {
        // Closing writes the settings through the store, so the form is closed while the store
        // still exists and the store is released last.
        form->close();
        form.reset();
        store.reset();
    }
    void SetMachineFile(const QByteArray& bytes) {
        // QFile does not create folders, so the path is made first; Truncate lets a shorter case
        // fully replace a longer one.
        QDir().mkpath(dir.filePath(QStringLiteral("etc/Korvan")));
        QFile file(Machine());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with no files.
    QTemporaryDir dir;
    std::unique_ptr<QtSettingsStore> store;
};

TEST_F(SettingsStoreTest, FirstRunGivesTheDefaultsAndWritesEveryKey) {
    Start();
    EXPECT_EQ(form->NewPageDefaults(), PageDefaults());
    EXPECT_EQ(form->Tools(), ToolSettings());
    EXPECT_EQ(form->View(), ViewSettings());
    EXPECT_EQ(form->FindSettings(), FindOptions());
    EXPECT_EQ(form->Printing(), PrintSettings());
    EXPECT_EQ(form->Documents().FileTypes, kBuiltInFileTypes);
    EXPECT_EQ(form->geometry(), QRect(20, 20, 600, 440));
    EXPECT_EQ(form->PreviewPlacement().WindowState, TWindowState::wsMaximized);
    EXPECT_TRUE(form->MailInstalled());
    Stop();

    QSettings file(User(), QSettings::IniFormat);
    // The number of keys expected in each section; the total check below then proves that no other
    // section or key was written.
    const std::pair<const char*, int> sections[] = {
        {"Settings", 36},  {"Font", 4},      {"Window", 5},
        {"PreviewWin", 5}, {"Printing", 19}, {"RecentFiles", 1},
    };
    int total = 0;
    for (const auto& [section, count] : sections) {
        SCOPED_TRACE(section);
        file.beginGroup(QString::fromLatin1(section));
        EXPECT_EQ(file.childKeys().size(), count);
        file.endGroup();
        total += count;
    }
    EXPECT_EQ(file.allKeys().size(), total);
    EXPECT_EQ(file.value(QStringLiteral("Printing/MarginLeft")).toString().size(), 4);  // 1.00
    // The maximized preview state is written as its number.
    EXPECT_EQ(file.value(QStringLiteral("PreviewWin/WindowState")).toString(), QStringLiteral("2"));
}

TEST_F(SettingsStoreTest, EveryValueSurvivesARestart) {
    Start();
    const PageDefaults defaults{false, false, TAlignment::taRightJustify, 4};
    // Non-default values everywhere, so that a value dropped on load shows as a mismatch.
    DocumentSettings documents{true,  true,  true, "Text (*.txt)|*.txt", 3, false, false, ".grp",
                               false, false, false};
    documents.KeepLineEnds = false;
    documents.ReadUtf8 = false;
    documents.NewLineEnds = LineEndStyle::Cr;
    documents.NewEncoding = TextEncoding::Utf8;
    const ToolSettings tools{false, false, 7};
    ViewSettings view;
    view.Font = {"Liberation Serif", 13, true, false};
    view.ForegroundColor = RgbColor(10, 20, 30);
    view.BackgroundColor = SystemColor(24);
    view.MultiLinePages = true;
    view.ShowStatusBar = false;
    view.ShowEasterEgg = true;
    // The search strings hold a high byte, an equals sign, a comma and a semicolon, each of which
    // the INI text must carry through unchanged.
    const FindOptions find{true, true, true, false, true, "f\xe9=1, 2", "r;x", false, false};
    PrintSettings printing;
    printing.MarginLeft = 0.75;
    printing.PageBorders = {TPageBorder::pbLeft, TPageBorder::pbRight};
    printing.FriendlyHeader = "&f";
    printing.Orientation = TPrinterOrientation::poLandscape;
    printing.Copies = 2;
    printing.ZoomPercent = 75;
    const WindowPlacement preview{40, 50, 700, 500, TWindowState::wsNormal};
    form->SetNewPageDefaults(defaults);
    form->SetDocuments(documents);
    form->SetTools(tools);
    form->SetView(view);
    form->SetFindSettings(find);
    form->SetPrinting(printing);
    form->SetPreviewPlacement(preview);
    form->setGeometry(60, 70, 640, 400);
    // The path does not exist, which tests that the list keeps such entries.
    form->AddRecentDocument("/nowhere/a.txt", TellShell::No);
    Stop();

    Start();
    EXPECT_EQ(form->NewPageDefaults(), defaults);
    EXPECT_EQ(form->Documents(), documents);
    EXPECT_EQ(form->Tools(), tools);
    EXPECT_EQ(form->View(), view);
    EXPECT_EQ(form->FindSettings(), find);
    EXPECT_EQ(form->Printing(), printing);
    EXPECT_EQ(form->PreviewPlacement(), preview);
    EXPECT_EQ(form->geometry(), QRect(60, 70, 640, 400));
    // The status bar is hidden on the restarted window, not just flagged off.
    EXPECT_FALSE(Child<QWidget>("pnlStatus")->isVisible());
    // Purging is off, so the missing file stays listed.
    EXPECT_EQ(form->RecentDocs().Names(), std::vector<std::string>{"/nowhere/a.txt"});
}

TEST_F(SettingsStoreTest, SystemColoursFollowTheDesktopTheme) {
    Start();
    ViewSettings view = form->View();
    view.BackgroundColor = RgbColor(250, 240, 230);  // a colour of its own stays
    form->SetView(view);
    // A page keeps the font the Font command gave it.
    form->CurrentMemo()->SetEditorFont(QFont(QStringLiteral("Serif"), 17));
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    // The new palette reaches the page: the foreground still holds its system value and follows
    // the palette, while the RGB background stays.
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_EQ(form->CurrentMemo()->ForegroundColor(), QColor(220, 220, 220));
    EXPECT_EQ(form->CurrentMemo()->BackgroundColor(), QColor(250, 240, 230));
    EXPECT_EQ(form->CurrentMemo()->EditorFont().pointSize(), 17);
    QApplication::setPalette(before);
    // The second processEvents makes sure the restored palette has also been applied before the
    // check.
    QApplication::processEvents();  // the change reaches the windows as a posted event
    EXPECT_EQ(form->CurrentMemo()->ForegroundColor(), before.color(QPalette::Text));
}

TEST_F(SettingsStoreTest, OnlyZeroMeansMailIsNotInstalled) {
    // Machine-file contents paired with the expected mail flag; only Installed=0 in the MAPI
    // section turns it off.
    const std::pair<QByteArray, bool> cases[] = {
        {"[MAPI]\nInstalled=0\n", false}, {"[MAPI]\nInstalled=1\n", true},
        {"[MAPI]\nInstalled=no\n", true}, {"[MAPI]\nInstalled=\n", true},
        {"[Other]\nInstalled=0\n", true},
    };
    for (const auto& [bytes, installed] : cases) {
        SCOPED_TRACE(bytes.constData());
        SetMachineFile(bytes);
        Start();
        EXPECT_EQ(form->MailInstalled(), installed);
        // Only the form is dropped here; the next Start replaces the store.
        form.reset();
    }
    // With no machine file at all, mail counts as installed.
    QFile::remove(Machine());
    Start();
    EXPECT_TRUE(form->MailInstalled());
}

TEST_F(SettingsStoreTest, AWriteRefusedAtCloseIsShownAndTheWindowStillCloses) {
    FakeSettingsStore refusing;
    // The fake store fails its flush with this text, which the window must show as it is.
    refusing.flushError = "Unable to write the settings file /x/Vell.ini: No space left on device.";
    form = std::make_unique<TMainForm>(MainFormServices{&prompts, &clipboard, nullptr, &refusing});
    form->show();
    // Messages from startup are cleared so that only those from closing are counted.
    prompts.shown.clear();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(prompts.shown.size(), 1U);
    EXPECT_EQ(prompts.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.shown[0].text, refusing.flushError);
}

}  // namespace
}  // namespace vell::test
