/*
 * Accepts file drags on the main window and opens every dropped local file as a page. URLs that
 * are not local files are skipped, and a drop with no local file is not accepted. The window is
 * raised before the files open.
 */
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/qt/MainCode.h"
#include "base/qt/QtStrings.h"

namespace vell {

// Text controls ignore drags that carry files, so they arrive here.
void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    std::vector<std::string> names;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            names.push_back(LocalFileNameOf(url));
    }
    // Nothing local to open, so the proposed action is never accepted.
    if (names.empty())
        return;
    event->acceptProposedAction();
    activateWindow();
    OpenDroppedFiles(names);
}

void TMainForm::OpenDroppedFiles(const std::vector<std::string>& fileNames) {
    for (const std::string& name : fileNames)
        OpenFile(name);
    UpdateStatus();
}

}  // namespace vell
