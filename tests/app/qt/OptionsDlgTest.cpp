/*
 * Tests the options dialog through the main window fixture. Each test opens it with the form's
 * Options1 action and drives its controls from a callback that runs while it is shown. The
 * callback closes it with OK, Cancel or reject, and the test then checks the settings the form
 * holds afterwards. The fixture adds helpers that type into number fields and reorder grid rows by
 * dragging the row header. The last two tests build the dialog directly to check the tab order and
 * to check that layouts give every caption its minimum size at a large font.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "MainFormFixture.h"
#include "app/FileFilters.h"
#include "app/qt/Options.h"
#include "app/qt/ViewSettingsQt.h"
#include "controls/qt/NumEdit.h"

namespace vell::test {
namespace {

// Fixture over MainFormTest; the form, the fake prompts and the Child lookup used below come from
// the base.
class OptionsDialog : public MainFormTest {
protected:
    /// Runs Options with `act` on the shown dialog; `act` closes it.
    void RunOptions(std::function<void(TOptionsDlg&)> act) {
        // Records that the callback ran, so a test whose dialog never appeared fails instead of
        // passing with none of its checks made.
        bool acted = false;
        // The handler is registered before the action fires so it is in place when the dialog
        // appears.
        OnDialog<TOptionsDlg>([&](TOptionsDlg& dialog) {
            acted = true;
            act(dialog);
        });
        // The dialog is reached the way a user reaches it, through the main form's Options1
        // action, so the form's own code that fills and reads it is covered.
        form->Action("Options1")->trigger();
        EXPECT_TRUE(acted);
    }
    static void SetNumber(TNumEdit* field, const char* text) {
        field->setText(QString::fromLatin1(text));
        // Validate runs after setText so the field's own checking sees the typed text; the first
        // test relies on this for an out-of-range indent.
        field->Validate();
    }
    // Drags the header cell of the row shown at `from` onto the upper half of the row
    // shown at `onto`, clear of the grips at the cells' edges.
    static void DragRow(QTableWidget* grid, int from, int onto) {
        // Mouse positions are in the header viewport's coordinates, which is also where the events
        // are sent.
        QHeaderView* header = grid->verticalHeader();
        QWidget* area = header->viewport();
        const auto at = [&](int shown) {
            // Converts a shown position to its logical row because the two differ once a row has
            // moved; after dragging shown row 1 to the top, shown 0 is logical 1.
            const int row = header->logicalIndex(shown);
            // The x coordinate is the header's middle and the y coordinate is a third of the way
            // down the section. For a section starting at 60 with height 30 this gives y = 70,
            // inside the upper half and away from the resize grips at either edge.
            return QPoint(header->width() / 2,
                          header->sectionViewportPosition(row) + header->sectionSize(row) / 3);
        };
        const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
            // The event's button is always the left one, while `buttons` is the state held after
            // it, so the release passes NoButton.
            QMouseEvent event(type, pos, area->mapToGlobal(pos), Qt::LeftButton, buttons,
                              Qt::NoModifier);
            // sendEvent delivers at once, so the row has moved by the time DragRow returns and the
            // caller can read the grid straight away.
            QApplication::sendEvent(area, &event);
        };
        // A press, a move and a release together make the header treat the gesture as a section
        // move rather than a click.
        send(QEvent::MouseButtonPress, at(from), Qt::LeftButton);
        send(QEvent::MouseMove, at(onto), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at(onto), Qt::NoButton);
    }
};

TEST_F(OptionsDialog, OkTakesEveryValueBackAndAppliesIt) {
    // Opens a fresh page, which the colour loop after OK checks along with every other page.
    form->NewPage({});
    // File groups start off, so the dialog should open with the extension field and its label
    // disabled.
    SetDocuments([](DocumentSettings& d) { d.UseFileGroups = false; });
    // A non-default foreground colour, which the colour panel must show and which Reset must then
    // discard.
    ViewSettings view = form->View();
    view.ForegroundColor = RgbColor(200, 0, 0);
    form->SetView(view);
    // A page whose font the Font command set keeps it when the colours change.
    const QFont own(QStringLiteral("Serif"), 17);
    form->CurrentMemo()->SetEditorFont(own);

    RunOptions([](TOptionsDlg& dialog) {
        EXPECT_EQ(dialog.PageCtrl->currentWidget(), dialog.tabSettings);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(dialog.pnlColors->palette().color(QPalette::WindowText), QColor(200, 0, 0));
        // With file groups off, the extension and its label start disabled.
        EXPECT_FALSE(dialog.edtFileGroupExt->isEnabled());
        EXPECT_FALSE(dialog.lblFileGroups->isEnabled());
        // The click enables the dependent controls at once, before OK is pressed.
        dialog.chkUseFileGroups->click();
        EXPECT_TRUE(dialog.edtFileGroupExt->isEnabled());
        EXPECT_TRUE(dialog.lblFileGroups->isEnabled());

        // Reset puts both colours back to the system window text and window colours, as checked
        // after OK.
        dialog.btnReset->click();
        // Each click toggles a check box from its starting state; after OK the status bar is off,
        // multi-line pages on, tabs-as-spaces and backups on, and find-at-cursor off.
        dialog.chkStatus->click();
        dialog.chkMultiLinePages->click();
        dialog.chkTabsAsSpaces->click();
        dialog.chkBackup->click();
        dialog.chkFindText->click();
        // The fixture's defaults keep line ends, use CR LF for new files and use the single-byte
        // encoding, so the clicks and selections below each make a change.
        EXPECT_TRUE(dialog.chkKeepLineEnds->isChecked());
        EXPECT_EQ(dialog.cbxNewLineEnds->currentText(), QStringLiteral("CR LF"));
        EXPECT_EQ(dialog.cbxNewEncoding->currentText(), QStringLiteral("Windows-1252"));
        dialog.chkKeepLineEnds->click();
        dialog.chkReadUtf8->click();
        dialog.cbxNewLineEnds->setCurrentIndex(
            dialog.cbxNewLineEnds->findText(QStringLiteral("LF")));
        dialog.cbxNewEncoding->setCurrentIndex(
            dialog.cbxNewEncoding->findText(QStringLiteral("UTF-8")));
        SetNumber(dialog.edtNumDocs, "3");
        dialog.edtFileGroupExt->setText(QStringLiteral(".LST"));
        SetNumber(dialog.edtBlockIndent, "0");  // below its minimum of 1
        // OK accepts the dialog despite the zero indent; the stored indent length comes back as 1,
        // so the value is raised to its minimum, not refused.
        dialog.btnOK->click();
    });

    EXPECT_FALSE(form->View().ShowStatusBar);
    // Hiding applies to the status panel itself, not only to the stored flag.
    EXPECT_FALSE(Child<QWidget>("pnlStatus")->isVisibleTo(form.get()));
    EXPECT_TRUE(form->View().MultiLinePages);
    EXPECT_EQ(form->View().ForegroundColor, SystemColor(SystemColorWindowText));
    EXPECT_EQ(form->View().BackgroundColor, SystemColor(SystemColorWindow));
    // Every page, not only the current one, takes the reset foreground colour, resolved through
    // the form's palette.
    for (int i = 0; i < form->PageCount(); ++i) {
        EXPECT_EQ(form->MemoOf(form->Page(i))->ForegroundColor(),
                  ToQColor(SystemColor(SystemColorWindowText), form->palette()));
    }
    // The page's own font survives the colour change and the Reset.
    EXPECT_EQ(form->CurrentMemo()->EditorFont().pointSize(), 17);
    const DocumentSettings& documents = form->Documents();
    EXPECT_TRUE(documents.TabsAsSpaces);
    EXPECT_TRUE(documents.BackupFiles);
    // Line breaks on save were never touched and stay at their default of off.
    EXPECT_FALSE(documents.SaveWithLineBreaks);
    EXPECT_FALSE(documents.KeepLineEnds);
    EXPECT_FALSE(documents.ReadUtf8);
    EXPECT_EQ(documents.NewLineEnds, LineEndStyle::Lf);
    EXPECT_EQ(documents.NewEncoding, TextEncoding::Utf8);
    EXPECT_EQ(documents.MaxRecentDocs, 3);
    EXPECT_TRUE(documents.UseFileGroups);
    EXPECT_EQ(documents.FileGroupExt, ".LST");
    // The unchanged grid gives the built-in list back.
    EXPECT_EQ(documents.FileTypes, kBuiltInFileTypes);
    EXPECT_FALSE(form->FindSettings().FindTextAtCursor);
    EXPECT_EQ(form->Tools().IndentLength, 1);
}

// Clear empties the recent list at once; Cancel throws away every other change made in the dialog.
TEST_F(OptionsDialog, CancelChangesNothingButClearHasEmptiedTheList) {
    // Two entries, so Clear starts enabled.
    form->AddRecentDocument("/tmp/a.txt", TellShell::No);
    form->AddRecentDocument("/tmp/b.txt", TellShell::No);
    // Copies of each settings group taken before the dialog, compared whole after Cancel.
    const DocumentSettings documents = form->Documents();
    const ViewSettings view = form->View();
    const ToolSettings tools = form->Tools();
    const FindOptions find = form->FindSettings();

    RunOptions([](TOptionsDlg& dialog) {
        EXPECT_TRUE(dialog.btnClear->isEnabled());
        dialog.btnClear->click();
        EXPECT_FALSE(dialog.btnClear->isEnabled());
        dialog.btnReset->click();
        dialog.chkStatus->click();
        dialog.chkBackup->click();
        dialog.chkFindText->click();
        dialog.chkReadUtf8->click();
        dialog.cbxNewLineEnds->setCurrentIndex(2);
        dialog.cbxNewEncoding->setCurrentIndex(1);
        SetNumber(dialog.edtBlockIndent, "7");
        // Blanking a filter cell would change the file types on OK; Cancel must drop it.
        dialog.FileGrid->item(0, 1)->setText(QString());
        dialog.btnCancel->click();
    });

    EXPECT_TRUE(form->RecentDocs().Names().empty());
    EXPECT_EQ(form->Documents(), documents);
    EXPECT_EQ(form->View(), view);
    EXPECT_EQ(form->Tools(), tools);
    EXPECT_EQ(form->FindSettings(), find);
    // The status bar click was cancelled, so the panel stays shown.
    EXPECT_TRUE(Child<QWidget>("pnlStatus")->isVisibleTo(form.get()));

    // An empty list leaves Clear disabled from the start.
    RunOptions([](TOptionsDlg& dialog) {
        EXPECT_FALSE(dialog.btnClear->isEnabled());
        // reject closes the dialog the way Cancel does.
        dialog.reject();
    });
}

TEST_F(OptionsDialog, RowsDraggedInTheGridGiveTheFilterOrder) {
    // File types are stored as pipe-separated description and pattern pairs; three pairs give
    // three grid rows.
    SetDocuments([](DocumentSettings& d) { d.FileTypes = "All Files (*.*)|*.*|Text|*.txt|C|*.c"; });
    RunOptions([](TOptionsDlg& dialog) {
        EXPECT_EQ(dialog.FileGrid->horizontalHeaderItem(0)->text(), QStringLiteral("Description"));
        EXPECT_EQ(dialog.FileGrid->horizontalHeaderItem(1)->text(), QStringLiteral("Filter"));
        EXPECT_EQ(dialog.FileGrid->item(1, 0)->text(), QStringLiteral("Text"));
        // A further, empty row follows the stored pairs, presumably for adding a new type.
        EXPECT_EQ(dialog.FileGrid->item(3, 0)->text(), QString());
        // The tab is made current and events processed so the grid is laid out before DragRow
        // reads the header's geometry.
        dialog.PageCtrl->setCurrentWidget(dialog.tabFileTypes);
        QApplication::processEvents();
        // Moves the shown Text row onto the top row, ahead of All Files.
        DragRow(dialog.FileGrid, 1, 0);
        // item() takes logical rows, and the drag leaves logical row 2 as C; a row without a
        // pattern is left out of the result.
        dialog.FileGrid->item(2, 1)->setText(QString());  // C loses its pattern
        dialog.btnOK->click();
    });
    // The stored order follows the rows as shown after the drag, not their logical order, and the
    // C row is gone.
    EXPECT_EQ(form->Documents().FileTypes, "Text|*.txt|All Files (*.*)|*.*");
    // DialogFilters puts each pattern in brackets after its description, so the new first entry
    // reads this way.
    EXPECT_EQ(DialogFilters(form->Documents().FileTypes).substr(0, 12), "Text (*.txt)");
}

// With the flag on, the picture starts visible; a double click hides it, and OK stores the flag as
// off.
TEST_F(OptionsDialog, HiddenPictureFollowsTheFlagAndTheDoubleClick) {
    ViewSettings view = form->View();
    view.ShowEasterEgg = true;
    form->SetView(view);
    RunOptions([](TOptionsDlg& dialog) {
        EXPECT_EQ(dialog.lblProduct->text(), QStringLiteral("Vell Text Editor"));
        EXPECT_TRUE(dialog.lblVersionInfo->text().contains(QStringLiteral(" Release ")));
        EXPECT_TRUE(dialog.lblEMail->text().startsWith(QStringLiteral("E-Mail: ")));
        EXPECT_FALSE(dialog.COFImage->isHidden());
        // The About tab is made current so the image can take the double click.
        dialog.PageCtrl->setCurrentWidget(dialog.tabAbout);
        QTest::mouseDClick(dialog.Image1, Qt::LeftButton);
        EXPECT_TRUE(dialog.COFImage->isHidden());
        dialog.btnOK->click();
    });
    EXPECT_FALSE(form->View().ShowEasterEgg);
}

TEST_F(OptionsDialog, TabGoesThroughTheControlsInTheirOrder) {
    // Built without being shown; the focus chain exists as soon as the widgets do.
    TOptionsDlg dialog(form.get());
    const std::vector<QWidget*> expected = {dialog.btnForeground,
                                            dialog.btnBackground,
                                            dialog.btnReset,
                                            dialog.chkStatus,
                                            dialog.chkMultiLinePages,
                                            dialog.chkTabsAsSpaces,
                                            dialog.chkBackup,
                                            dialog.chkSaveLineBreaks,
                                            dialog.chkFindText,
                                            dialog.chkOpenInPagesDir,
                                            dialog.chkKeepLineEnds,
                                            dialog.chkReadUtf8,
                                            dialog.cbxNewLineEnds,
                                            dialog.cbxNewEncoding,
                                            dialog.edtNumDocs,
                                            dialog.chkAddToShellMenu,
                                            dialog.chkPurgeNonExistentFiles,
                                            dialog.btnClear,
                                            dialog.chkUseFileGroups,
                                            dialog.edtFileGroupExt,
                                            dialog.edtBlockIndent,
                                            dialog.FileGrid,
                                            dialog.btnOK,
                                            dialog.btnCancel};
    // One round of the focus chain, keeping the controls above in the order met.
    std::vector<QWidget*> chain;
    // Walks the focus chain once from the first control until it comes back, keeping only the
    // listed controls so labels and containers in between are skipped.
    QWidget* w = expected.front();
    do {
        if (std::find(expected.begin(), expected.end(), w) != expected.end())
            chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front());
    EXPECT_EQ(chain, expected);
}

// With layouts, no caption is cut at a large font: every control gets at least the
// size it asks for.
TEST_F(OptionsDialog, NothingIsClippedAtALargeFont) {
    // The application font is global, so it is saved here and restored at the end to keep later
    // tests at normal size.
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSize(20);
    QApplication::setFont(large);
    {
        // The inner block destroys the dialog before the font is restored.
        TOptionsDlg dialog(form.get());
        dialog.show();
        for (int tab = 0; tab < dialog.PageCtrl->count(); ++tab) {
            // Each tab is made current and events are processed so its layout has run before its
            // sizes are read.
            dialog.PageCtrl->setCurrentIndex(tab);
            QApplication::processEvents();
            for (QWidget* control : dialog.PageCtrl->widget(tab)->findChildren<QWidget*>()) {
                // Only labels, buttons and combo boxes carry captions that a small size would cut;
                // other widgets are skipped.
                if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control) &&
                    !qobject_cast<QComboBox*>(control))
                    continue;
                // A hidden control has no size on screen to compare.
                if (control->isHidden())
                    continue;
                SCOPED_TRACE(control->objectName().toStdString());
                EXPECT_GE(control->width(), control->minimumSizeHint().width());
                EXPECT_GE(control->height(), control->minimumSizeHint().height());
            }
        }
        // btnCancel lies outside the tab pages the loop walks, so it is checked on its own.
        EXPECT_GE(dialog.btnCancel->width(), dialog.btnCancel->minimumSizeHint().width());
    }
    QApplication::setFont(normal);
}

}  // namespace
}  // namespace vell::test
