#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTabWidget>

#include "app/CommandLine.h"
#include "app/qt/MainCode.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
#include "text/qt/MemoControl.h"

namespace vell {
namespace {

FileSystemView LocalFileSystem() {
    return {[](const std::string& directory) {
                std::vector<std::string> names;
                const QDir dir(FileNameToQString(directory));
                const auto filter =
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
                for (const QString& name : dir.entryList(filter, QDir::NoSort))
                    names.push_back(QStringToFileName(name));
                return names;
            },
            [](const std::string& path) { return QFileInfo::exists(FileNameToQString(path)); }};
}

}  // namespace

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
    ProcessCommandLine(commandLine_, QStringToFileName(QDir::currentPath()));
    OfferRecovery();
}

void TMainForm::ProcessCommandLine(const std::vector<std::string>& arguments,
                                   const std::string& currentDir) {
    QPointer<QWidget> startupPage = ActivePage();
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
    closed_ = true;
    for (auto& [sheet, page] : pages_)
        page.memo->disconnect(this);
    pages_.clear();
}

void TMainForm::Exit1Click() {
    close();
}

}  // namespace vell
