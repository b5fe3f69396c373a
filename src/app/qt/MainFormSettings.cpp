#include "app/EditorOptions.h"
#include "app/qt/MainCode.h"
#include "app/qt/Options.h"

namespace vell {
namespace {

/// The window's setters as the Options dialog's OK reaches them.
class FormOptionsTarget final : public OptionsTarget {
public:
    explicit FormOptionsTarget(TMainForm& form) : form_(form) {}
    void SetView(const ViewSettings& view) override { form_.SetView(view); }
    void SetDocuments(const DocumentSettings& documents) override { form_.SetDocuments(documents); }
    void SetTools(const ToolSettings& tools) override { form_.SetTools(tools); }
    void SetFindSettings(const FindOptions& find) override { form_.SetFindSettings(find); }

private:
    TMainForm& form_;
};

}  // namespace

void TMainForm::Options1Click() {
    const EditorOptions current{view_, documents_, tools_, findSettings_};
    TOptionsDlg dialog(this);
    // Clear empties the list at once; Cancel does not bring it back.
    dialog.Fill(current, recentDocs_.Names().empty(),
                [this] { AddRecentDocument({}, TellShell::No); });
    if (dialog.exec() == QDialog::Accepted) {
        FormOptionsTarget target(*this);
        ApplyOptions(current, dialog.Chosen(), target);
    }
    PageCtrlChange();
}

}  // namespace vell
