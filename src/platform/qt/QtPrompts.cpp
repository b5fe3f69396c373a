/*
 * Implements the Prompts interface with Qt message boxes and the static QFileDialog functions.
 * Every call first picks a parent through DialogParent, so a box sits over the open modal dialog,
 * else the visible owner window, else the active window. Message maps each Answer to a standard
 * button, runs the box modally and maps the clicked button back. The two file calls convert the
 * UTF-8 request to QString, start in the folder joined with the proposed name, and convert the
 * chosen names back with QStringToFileName.
 */
#include "platform/qt/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "base/qt/QtStrings.h"

namespace vell {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString TitleOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return QStringLiteral("Information");
        case MessageKind::Warning:
            return QStringLiteral("Warning");
        case MessageKind::Error:
            return QStringLiteral("Error");
        case MessageKind::Confirmation:
            return QStringLiteral("Confirm");
    }
    return {};
}

// The mapping is one-to-one, so Message can find the pressed button by mapping each offered Answer
// again; All becomes YesToAll, whose text Message relabels.
QMessageBox::StandardButton ButtonOf(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return QMessageBox::Ok;
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        case Answer::All:
            return QMessageBox::YesToAll;
    }
    return QMessageBox::NoButton;
}

// An absolute proposed name (leading '/') is used as it is; otherwise it is joined to the folder,
// e.g. folder "/home/u/docs" and name "a.txt" give "/home/u/docs/a.txt". With no folder the bare
// name goes to the dialog.
QString StartPath(const FileDialogRequest& request) {
    const QString name = FileNameToQString(request.fileName);
    if (request.folder.empty() || name.startsWith(u'/'))
        return name;
    return QDir(FileNameToQString(request.folder)).filePath(name);
}

}  // namespace

QWidget* QtPrompts::DialogParent() const {
    // Between two boxes (the save questions at exit) no window is active: the owner
    // keeps them over the main window.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // QPointer turns null once the owner widget is destroyed, so a deleted main window is never
    // returned.
    if (owner_ && owner_->isVisible())
        return owner_;
    return QApplication::activeWindow();
}

Answer QtPrompts::Message(MessageKind kind, const std::string& text,
                          const std::vector<Answer>& buttons) {
    QMessageBox box(IconOf(kind), TitleOf(kind), Utf8ToQString(text), QMessageBox::NoButton,
                    DialogParent());
    for (const Answer answer : buttons) {
        QPushButton* button = box.addButton(ButtonOf(answer));
        if (answer == Answer::All)
            button->setText(QStringLiteral("Yes to &All"));
    }
    // The first listed button becomes the default, the one Enter presses.
    if (!buttons.empty())
        box.setDefaultButton(ButtonOf(buttons.front()));
    // Escape and the close box answer Cancel when offered, else the only button.
    if (buttons.size() == 1)
        box.setEscapeButton(box.button(ButtonOf(buttons.front())));
    // exec blocks in a nested event loop until the box is closed.
    box.exec();
    // Each offered button is looked up again and compared with the clicked one; when the box was
    // closed without any of them, nothing matches.
    for (const Answer answer : buttons) {
        if (box.clickedButton() == box.button(ButtonOf(answer)))
            return answer;
    }
    // With nothing matched, a single button is its own answer; otherwise the result is Cancel,
    // whether or not Cancel was offered.
    return buttons.size() == 1 ? buttons.front() : Answer::Cancel;
}

std::vector<std::string> QtPrompts::OpenFileNames(const FileDialogRequest& request, bool multiple) {
    QString selected = Utf8ToQString(request.selectedFilter);
    const QString title = Utf8ToQString(request.title);
    const QString filters = Utf8ToQString(request.filters);
    QStringList names;
    if (multiple) {
        names = QFileDialog::getOpenFileNames(DialogParent(), title, StartPath(request), filters,
                                              &selected);
    } else {
        const QString name = QFileDialog::getOpenFileName(DialogParent(), title, StartPath(request),
                                                          filters, &selected);
        // A cancelled single-file dialog returns an empty string, which leaves the result empty.
        if (!name.isEmpty())
            names << name;
    }
    std::vector<std::string> result;
    for (const QString& name : names)
        result.push_back(QStringToFileName(name));
    return result;
}

std::optional<std::string> QtPrompts::SaveFileName(const FileDialogRequest& request) {
    // The dialog may change `selected`, but the chosen filter is not passed back to the caller.
    QString selected = Utf8ToQString(request.selectedFilter);
    const QString name =
        QFileDialog::getSaveFileName(DialogParent(), Utf8ToQString(request.title),
                                     StartPath(request), Utf8ToQString(request.filters), &selected);
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return std::nullopt;
    return QStringToFileName(name);
}

}  // namespace vell
