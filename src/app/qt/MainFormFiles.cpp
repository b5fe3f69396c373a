#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/DisplayName.h"
#include "app/qt/MainCode.h"
#include "platform/Prompts.h"

namespace vell {

QWidget* TMainForm::OpenFile(const std::string& fileName) {
    // The untitled start-up page gives way to the first file opened.
    QWidget* replaceable = nullptr;
    if (PageCount() == 1) {
        const TMemoProperties& current = CurrentMemoProperties();
        if (current.FileName.empty() && !current.Memo->Modified())
            replaceable = ActivePage();
    }
    QWidget* sheet = NewPage(fileName);
    TMemoProperties& properties = GetMemoProperties(sheet);

    const QString name = QString::fromUtf8(fileName);
    const QFileInfo info(name);
    if (!info.exists() || info.isDir()) {
        prompts().Inform("Unable to open " + fileName);
    } else {
        if (replaceable != nullptr && PageCount() > 1) {
            ClosePage(replaceable);
            ActivatePage(sheet);
        }
        QFile file(name);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            prompts().Inform("Unable to open " + fileName + "\n" +
                             file.errorString().toUtf8().toStdString());
        } else {
            std::replace(bytes.begin(), bytes.end(), '\0', ' ');
            properties.Memo->SetText(std::string_view(bytes.constData(), bytes.size()));
            properties.Memo->SetModified(false);
            properties.Memo->SetTextLimit(0);
        }
    }
    ActivatePage(sheet);
    return sheet;
}

TMainForm::QuerySaveResult TMainForm::QuerySavePage(QWidget* sheet) {
    const TMemoProperties& properties = GetMemoProperties(sheet);
    if (!properties.Memo->Modified())
        return QuerySaveResult::PageClosable;
    // Saving arrives with the file commands; until then Yes keeps the page.
    switch (prompts().Message(MessageKind::Confirmation,
                              "Save changes to '" + DisplayName(properties.FileName) + "'?",
                              {Answer::Yes, Answer::No, Answer::Cancel})) {
        case Answer::No:
            return QuerySaveResult::PageClosable;
        case Answer::Yes:
        default:
            return QuerySaveResult::Cancelled;
    }
}

}  // namespace vell
