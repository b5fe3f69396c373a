#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/qt/MainCode.h"
#include "base/CurrentFolder.h"
#include "support/FakeClipboard.h"
#include "support/FakePrompts.h"
#include "support/FakeShell.h"
#include "support/TempFolder.h"
#include "text/qt/MemoControl.h"

namespace vell::test {

FakePrompts& ApplicationPrompts();

// Acts on the modal dialog of type D once the command under test has opened it.
template <typename D>
void OnDialog(std::function<void(D&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "the expected dialog is not shown";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        act(*dialog);
    });
}

/// A shown main window with fake prompts and clipboard; the start-up page exists.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file dialogs move the current folder; each test starts where the last did.
        startFolder_ = CurrentFolder();
        prompts.shown.clear();
        prompts.answers.clear();
        form = std::make_unique<TMainForm>(MainFormServices{&prompts, &clipboard, &shell});
        form->show();
    }
    void TearDown() override {
        EXPECT_TRUE(prompts.answers.empty()) << "questions expected but not asked";
        form.reset();
        ChangeCurrentFolder(startFolder_);
    }

    std::vector<std::string> TabCaptions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < form->PageCount(); ++i)
            captions.push_back(Child<QTabWidget>("PageCtrl")->tabText(i).toStdString());
        return captions;
    }
    std::string Caption(const QWidget* w) const { return w->windowTitle().toStdString(); }

    /// A control of the window by its name.
    template <typename W>
    W* Child(const char* name) const {
        W* child = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Each changes one setting and hands the record back whole, as the Options dialog does.
    void SetDocuments(const std::function<void(DocumentSettings&)>& change) {
        DocumentSettings documents = form->Documents();
        change(documents);
        form->SetDocuments(documents);
    }
    void SetTools(const std::function<void(ToolSettings&)>& change) {
        ToolSettings tools = form->Tools();
        change(tools);
        form->SetTools(tools);
    }
    void SetDefaults(const std::function<void(PageDefaults&)>& change) {
        PageDefaults defaults = form->NewPageDefaults();
        change(defaults);
        form->SetNewPageDefaults(defaults);
    }

    // The application's handler shows errors here, so the form uses it too.
    FakePrompts& prompts = ApplicationPrompts();
    FakeClipboard clipboard;
    FakeShell shell;
    std::unique_ptr<TMainForm> form;

private:
    std::string startFolder_;
};

/// A shown main window and a fresh folder of files for it to open and save.
class MainFormFilesTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        prompts.saveAnswers.clear();
    }
    std::string Path(const std::string& name) const { return folder / name; }
    void Write(const std::string& name, const std::string& bytes) const {
        WriteBytes(Path(name), bytes);
    }
    std::string Read(const std::string& name) const { return ReadBytes(Path(name)); }
    TextControl& Memo() { return *form->CurrentMemoProperties().Memo; }

    TempFolder folder;
    const std::filesystem::path& dir = folder.path();
};

}  // namespace vell::test
