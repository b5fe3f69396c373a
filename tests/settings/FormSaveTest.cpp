/*
 * Tests the component that saves and restores a window's placement through a SettingsStore under
 * the section "Window". Each test builds a Window, calls LoadSettings or SaveSettings, and then
 * checks either the widget's geometry and state or the store's text values. The fake store's
 * values map is keyed by section and name. Tests fill it before LoadSettings and read it after
 * SaveSettings, so it shows exactly what was written. Scoped blocks end one window before the next
 * is built on the same store, which stands for a restart.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "settings/qt/FormSave.h"
#include "support/FakeSettingsStore.h"

namespace vell {
namespace {

/// A window with its placement component configured as the main window's.
struct Window {
    // widget is declared before formSave, so it is fully built before the component is given its
    // address. The component is a child of the widget (findChildren finds it below), so the widget
    // deletes it.
    explicit Window(SettingsStore* store) : formSave(new TFormSave(&widget, store)) {
        formSave->RegKey = QStringLiteral("\\Software\\Korvan\\Vell");
        formSave->RegSection = QStringLiteral("Window");
    }
    QWidget widget;
    TFormSave* formSave;
};

// The primary screen's area not taken by panels; a restored rectangle must fit inside it.
QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(FormSave, FirstRunGivesTheDefaults) {
    test::FakeSettingsStore store;
    Window window(&store);
    window.formSave->LoadSettings();
    window.widget.show();
    EXPECT_EQ(window.widget.geometry(), QRect(20, 20, 600, 440));
    EXPECT_EQ(window.widget.windowState(), Qt::WindowNoState);
    // Loading with nothing stored shows the defaults and must write nothing back.
    EXPECT_TRUE(store.values.empty());
}

TEST(FormSave, NormalAndMaximisedWindowsComeBackAsTheyWere) {
    test::FakeSettingsStore store;
    {
        Window window(&store);
        window.widget.setGeometry(30, 40, 500, 300);
        window.widget.show();
        window.formSave->SaveSettings();
    }
    // Sizes and state are stored as decimal text, and a plain window gives state "0".
    EXPECT_EQ(store.values.at({"Window", "Width"}), "500");
    EXPECT_EQ(store.values.at({"Window", "WindowState"}), "0");
    {
        Window window(&store);
        window.formSave->LoadSettings();
        window.widget.show();
        EXPECT_EQ(window.widget.geometry(), QRect(30, 40, 500, 300));
        window.widget.showMaximized();
        ASSERT_TRUE(window.widget.isMaximized());
        window.formSave->SaveSettings();
    }
    // The restored rectangle is kept beside the state.
    EXPECT_EQ(store.values.at({"Window", "WindowState"}), "2");
    EXPECT_EQ(store.values.at({"Window", "Left"}), "30");
    EXPECT_EQ(store.values.at({"Window", "Height"}), "300");

    Window window(&store);
    window.formSave->LoadSettings();
    window.widget.show();
    // Maximised is applied on show, and showNormal then falls back to the rectangle that was saved
    // beside the state.
    EXPECT_TRUE(window.widget.isMaximized());
    window.widget.showNormal();
    EXPECT_EQ(window.widget.geometry(), QRect(30, 40, 500, 300));
}

TEST(FormSave, AMinimisedWindowComesBackMinimised) {
    test::FakeSettingsStore store;
    {
        Window window(&store);
        window.widget.setGeometry(30, 40, 500, 300);
        window.widget.showMinimized();
        // Saving while minimised records state "1" but still keeps the normal rectangle, as the
        // checks after the reload show.
        window.formSave->SaveSettings();
    }
    EXPECT_EQ(store.values.at({"Window", "WindowState"}), "1");
    EXPECT_EQ(store.values.at({"Window", "Width"}), "500");
    Window window(&store);
    window.formSave->LoadSettings();
    window.widget.show();
    EXPECT_TRUE(window.widget.isMinimized());
    window.widget.showNormal();
    EXPECT_EQ(window.widget.geometry(), QRect(30, 40, 500, 300));
}

TEST(FormSave, ARectangleOffEveryScreenComesBackOnTheFirst) {
    test::FakeSettingsStore store;
    store.values = {{{"Window", "Left"}, "-5000"},
                    {{"Window", "Top"}, "9000"},
                    {{"Window", "Width"}, "100000"},
                    {{"Window", "Height"}, "200"}};
    Window window(&store);
    window.formSave->LoadSettings();
    window.widget.show();
    // A width of 100000 cannot fit, and Left -5000 with Top 9000 lie off the screen, so both size
    // and position are pulled into the available area. The height of 200 already fits and is kept.
    EXPECT_TRUE(Available().contains(window.widget.geometry()))
        << window.widget.geometry().x() << "," << window.widget.geometry().y() << " "
        << window.widget.width() << "x" << window.widget.height();
    EXPECT_EQ(window.widget.height(), 200);
}

TEST(FormSave, WhereTheCompositorPlacesWindowsOnlySizeAndStateAreApplied) {
    test::FakeSettingsStore store;
    store.values = {{{"Window", "Left"}, "30"},
                    {{"Window", "Top"}, "40"},
                    {{"Window", "Width"}, "300"},
                    {{"Window", "Height"}, "200"}};
    Window window(&store);
    window.widget.move(5, 6);
    // With PlacesWindow false the stored Left and Top are ignored, so the earlier move to 5,6
    // stays while the 300 by 200 size is applied.
    window.formSave->PlacesWindow = false;
    window.formSave->LoadSettings();
    EXPECT_EQ(window.widget.geometry(), QRect(5, 6, 300, 200));
}

TEST(FormSave, BlankKeyOrNoStoreDoesNothing) {
    test::FakeSettingsStore store;
    store.values = {{{"Window", "Width"}, "321"}};
    Window window(&store);
    // A key of only spaces counts as blank, so both calls are skipped: the size stays, and the
    // store keeps its one seeded value.
    window.formSave->RegKey = QStringLiteral("   ");
    window.widget.resize(222, 111);
    window.formSave->LoadSettings();
    window.formSave->SaveSettings();
    EXPECT_EQ(window.widget.size(), QSize(222, 111));
    EXPECT_EQ(store.values.size(), 1U);

    // Having no store at all must also leave the widget alone, without failing.
    Window unstored(nullptr);
    unstored.widget.resize(222, 111);
    unstored.formSave->LoadSettings();
    unstored.formSave->SaveSettings();
    EXPECT_EQ(unstored.widget.size(), QSize(222, 111));
}

TEST(FormSave, RootIsUsedAndRestored) {
    test::FakeSettingsStore store;
    Window window(&store);
    window.formSave->RegRootKey = SettingsRoot::LocalMachine;
    // Whatever root the component is given, the shared store must be back on CurrentUser after
    // SaveSettings.
    window.formSave->SaveSettings();
    EXPECT_EQ(store.Root(), SettingsRoot::CurrentUser);
}

TEST(FormSave, OnlyOnePerWindow) {
    Window window(nullptr);
    try {
        // A second component on a window that already has one must throw, and the failed
        // construction must leave the first component as the only child.
        new TFormSave(&window.widget, nullptr);
        FAIL() << "a second component was made";
    } catch (const EComponentError& error) {
        EXPECT_STREQ(error.what(), "Unable to create a new TFormSave.  There can be only one..");
    }
    EXPECT_EQ(window.widget.findChildren<TFormSave*>().size(), 1);
}

}  // namespace
}  // namespace vell
