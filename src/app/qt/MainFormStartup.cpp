#include <QCloseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include "app/CommandLine.h"
#include "app/qt/MainCode.h"
#include "base/CurrentFolder.h"
#include "base/ScopeGuard.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
#include "print/qt/Preview.h"
#include "text/qt/MemoControl.h"

namespace vell {

void TMainForm::SetCommandLine(std::vector<std::string> arguments) {
    commandLine_ = std::move(arguments);
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TMainForm::FormShow() {
    ReadSettings();  // before the first page is made
    NewPage({});     // the start-up page
    ProcessCommandLine(commandLine_, CurrentFolder());
    OfferRecovery();
}

void TMainForm::ProcessCommandLine(const std::vector<std::string>& arguments,
                                   const std::string& currentDir) {
    QPointer<QWidget> startupPage = ActivePage();
    // Each page shown while thousands are added would have Qt walk every page so far,
    // and a visible tab bar lays out all its tabs again for each one added.
    PageCtrl->setUpdatesEnabled(false);
    QTabBar* tabs = PageCtrl->tabBar();
    const bool tabsShown = tabs->isVisibleTo(PageCtrl);
    tabs->hide();
    const auto redraw = ScopeGuard([this, tabs, tabsShown] {
        tabs->setVisible(tabsShown);
        PageCtrl->setUpdatesEnabled(true);
    });
    for (const CommandLineItem& item :
         ExpandCommandLine(arguments, currentDir, LocalFileSystem())) {
        if (item.kind == CommandLineItem::Kind::OpenFile) {
            try {
                OpenFile(item.name);
            } catch (const std::exception& error) {
                prompts().Warn("Unable to open: " + item.name + "\n" + error.what());
            }
        } else {
            NewPage(item.name);
            if (item.closesStartupPage && startupPage != nullptr)
                ClosePage(startupPage);
        }
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (closed_ || !FormCloseQuery()) {
        event->setAccepted(closed_);
        return;
    }
    FormClose();
    event->accept();
}

bool TMainForm::FormCloseQuery() {
    bool closable = true;
    for (int i = PageCount() - 1; i >= 0; --i) {
        if (QuerySavePage(Page(i)) == QuerySaveResult::Cancelled) {
            closable = false;
            break;
        }
    }
    UpdateStatus();
    return closable;
}

void TMainForm::FormClose() {
    WriteSettings();  // before the records go
    // The preview is a window of its own: it goes with the main window.
    PreviewForm().close();
    closed_ = true;
    for (auto& [sheet, page] : pages_)
        page.memo->disconnect(this);
    pages_.clear();
}

void TMainForm::Exit1Click() {
    close();
}

void TMainForm::EndWithoutQuestions() {
    // The changes let go are still in the journals, offered back at the next start.
    for (auto& [sheet, page] : pages_) {
        if (page.recovery) {
            page.recovery->SetHeader({page.properties->FileName, {}, {}, 0});
            page.recovery->Keep();
        }
    }
    if (!closed_)
        FormClose();
    close();
}

}  // namespace vell
