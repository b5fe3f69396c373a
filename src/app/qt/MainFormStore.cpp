/*
 * Loads and saves the main window's settings through the optional settings store held in
 * services_. ReadSettings copies the stored editor settings into the form's fields, then restores
 * window, preview and print settings and the recent-documents list. WriteSettings writes the same
 * data back and flushes the store. Without a store, reading only applies the current view and
 * recent list, and writing does nothing.
 */
#include <exception>

#include "app/SettingsLayout.h"
#include "app/qt/MainCode.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/qt/QtLocaleServices.h"
#include "settings/qt/FormSave.h"

namespace vell {
namespace {

constexpr const char* kPreviewSection = "PreviewWin";

}  // namespace

void TMainForm::CreateFormSave() {
    // ReadSettings and WriteSettings use FormSave without a null check, so this must run before
    // either of them.
    FormSave = new TFormSave(this, services_.settings);
    FormSave->RegKey = QStringLiteral("\\Software\\Korvan\\Vell");
    FormSave->RegSection = QStringLiteral("Window");
}

void TMainForm::ReadSettings() {
    if (services_.settings == nullptr) {
        SetView(view_);
        LoadRecentDocuments();
        return;
    }
    SettingsStore& store = *services_.settings;
    const StoredEditorSettings editor = ReadEditorSettings(store);
    pageDefaults_ = editor.pageDefaults;
    documents_ = editor.documents;
    tools_ = editor.tools;
    findSettings_ = editor.find;
    SetView(editor.view);
    FormSave->LoadSettings();
    SetPreviewPlacement(ReadPlacement(store, kPreviewSection, kPreviewDefaults));
    // Print settings are read with the locale's decimal separator, and WriteSettings writes them
    // with the same one, so values written on one run read back on the next.
    SetPrinting(ReadPrintSettings(store, QtLocaleServices().DecimalSeparator()));
    LoadRecentDocuments();
    SetMailInstalled(ReadMailInstalled(store));
}

void TMainForm::WriteSettings() {
    if (services_.settings == nullptr)
        return;
    SettingsStore& store = *services_.settings;
    // A store that refuses says why; the window closes all the same.
    try {
        WriteEditorSettings(store, {pageDefaults_, documents_, tools_, view_, findSettings_});
        FormSave->SaveSettings();
        WritePlacement(store, kPreviewSection, PreviewPlacement());
        WritePrintSettings(store, Printing(), QtLocaleServices().DecimalSeparator());
        SaveRecentDocuments();
        // Flush runs only after every section is written; an exception from any earlier step skips
        // the rest, including the flush.
        store.Flush();
    } catch (const std::exception& error) {
        prompts().Fail(error.what());
    }
}

}  // namespace vell
