/*
 * Connects the main window to the platform shell: running the saved file or the text at the caret,
 * the command field, and sending the page by mail. Commands go to ShellRun with the current folder
 * and do nothing when there is no shell service. WireShell connects the command field, which
 * selects its text when it gets focus and runs the text on Return. It also sets whether the mail
 * command is shown, which needs mail installed and a shell that can send mail.
 */
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "app/qt/MainCode.h"
#include "base/CodePage.h"
#include "base/CurrentFolder.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "settings/MailMessage.h"
#include "settings/ShellRun.h"
#include "text/CaretHelpers.h"

namespace vell {

namespace {

// The command field's focus-in, which QLineEdit does not signal.
class CommandFieldWatcher final : public QObject {
public:
    explicit CommandFieldWatcher(TMainForm* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            form_->edtCmdEnter();
        // The event is passed on, so the field still handles its own focus.
        return QObject::eventFilter(watched, event);
    }

private:
    TMainForm* form_;
};

}  // namespace

void TMainForm::WireShell() {
    connect(edtCmd, &QLineEdit::returnPressed, this, &TMainForm::edtCmdKeyPress);
    // The watcher is parented to the form and freed with it.
    edtCmd->installEventFilter(new CommandFieldWatcher(this));
    ApplyMailPresence();
}

void TMainForm::ShellRunText(const std::string& commandLine) {
    if (services_.shell != nullptr)
        ShellRun(*services_.shell, commandLine, CurrentFolder());
}

void TMainForm::Run1Click() {
    QWidget* sheet = ActivePage();
    // Nothing runs unless the save reports Saved.
    if (SavePage(sheet, AskName::No) != SaveResult::Saved)
        return;
    const std::string& fileName = GetMemoProperties(sheet).FileName;
    // An untitled page has no name to run.
    if (!fileName.empty()) {
        // Quoted, so that a name with spaces stays one token.
        ShellRunText('"' + fileName + '"');
        UpdateStatus();
    }
}

void TMainForm::RunTextAtCursor1Click() {
    // The non-blank word at the caret is converted from the code page to UTF-8 before running.
    ShellRunText(CodePageToUtf8(TextAtCursor(*CurrentMemoProperties().Memo, WordKind::NonBlank)));
    UpdateStatus();
}

void TMainForm::edtCmdEnter() {
    // Posted, so that the click which gave the focus does not undo the selection.
    QTimer::singleShot(0, edtCmd, [field = QPointer<QLineEdit>(edtCmd)] {
        if (field)
            field->selectAll();
    });
}

void TMainForm::edtCmdKeyPress() {
    // Selecting the text lets the next command be typed straight over it.
    edtCmd->selectAll();
    ShellRunText(QStringToFileName(edtCmd->text()));
}

void TMainForm::SetMailInstalled(bool installed) {
    mailInstalled_ = installed;
    ApplyMailPresence();
}

void TMainForm::ApplyMailPresence() {
    const bool offered =
        mailInstalled_ && services_.shell != nullptr && services_.shell->CanSendMail();
    for (const char* name : {"SendMail1", "MailSeparator"})
        if (QAction* action = Action(name))
            action->setVisible(offered);
}

void TMainForm::SendMail1Click() {
    if (services_.shell == nullptr)
        return;
    const MailMessage message = MailForText(MailTextOfPage(CurrentMemoProperties().Memo->Text()));
    // The result arrives after the mail program has taken the message; the window may
    // be gone by then.
    services_.shell->SendMail(message, [form = QPointer<TMainForm>(this)](int result) {
        const std::optional<std::string> error = MailErrorMessage(result);
        // An error is shown only while the window still exists.
        if (form && error)
            form->prompts().Message(MessageKind::Error, *error, {Answer::Ok});
    });
}

}  // namespace vell
