#pragma once

#include <gtest/gtest.h>

#include <QTabWidget>
#include <memory>

#include "app/qt/MainCode.h"
#include "support/FakeClipboard.h"
#include "support/FakePrompts.h"
#include "text/qt/MemoControl.h"

namespace vell::test {

FakePrompts& ApplicationPrompts();

/// A shown main window with fake prompts and clipboard; the start-up page exists.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        prompts.shown.clear();
        prompts.answers.clear();
        form = std::make_unique<TMainForm>(MainFormServices{&prompts, &clipboard});
        form->show();
    }
    void TearDown() override {
        EXPECT_TRUE(prompts.answers.empty()) << "questions expected but not asked";
        form.reset();
    }

    std::vector<std::string> TabCaptions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < form->PageCount(); ++i)
            captions.push_back(form->PageCtrl->tabText(i).toStdString());
        return captions;
    }
    std::string Caption(const QWidget* w) const { return w->windowTitle().toStdString(); }

    // The application's handler shows errors here, so the form uses it too.
    FakePrompts& prompts = ApplicationPrompts();
    FakeClipboard clipboard;
    std::unique_ptr<TMainForm> form;
};

}  // namespace vell::test
