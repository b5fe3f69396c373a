/*
 * Keeps a crash journal for each page and offers back journals left by earlier runs. Each page
 * gets a RecoveryRecorder writing to a file in the recovery folder, named from the process id and
 * a serial kept by the form. Each ScheduleRecoveryFlush restarts a one-second timer, and the flush
 * gives every journal a header with the file name, line ends, encoding and caret. At start-up,
 * journals that OrphanJournals reports are offered: Yes turns each into a new modified page. Each
 * offered file is then removed, except one that could not be opened. An empty recovery folder
 * turns all of this off.
 */
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "app/DisplayName.h"
#include "app/qt/MainCode.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
#include "text/qt/MemoControl.h"

namespace vell {

void TMainForm::StartRecovery(PageRecord& page) {
    const std::string& folder = services_.recoveryFolder;
    // No journal is kept if the folder is unset or cannot be created; the page works without one.
    if (folder.empty() || !QDir().mkpath(FileNameToQString(folder)))
        return;
    page.recovery = std::make_unique<RecoveryRecorder>(
        page.memo->Model(), folder + "/" + JournalName(::getpid(), ++journalSerial_));
}

void TMainForm::ScheduleRecoveryFlush() {
    if (services_.recoveryFolder.empty())
        return;
    // The timer is made on first need and parented to the form, which deletes it.
    if (!recoveryTimer_) {
        constexpr int kAfterTypingMs = 1000;
        recoveryTimer_ = new QTimer(this);
        recoveryTimer_->setSingleShot(true);
        recoveryTimer_->setInterval(kAfterTypingMs);
        connect(recoveryTimer_, &QTimer::timeout, this, &TMainForm::FlushRecovery);
    }
    // Starting a running single-shot timer restarts it, so the flush comes one second after the
    // last call.
    recoveryTimer_->start();
}

void TMainForm::FlushRecovery() {
    for (auto& [sheet, page] : pages_) {
        if (!page.recovery)
            continue;
        const FileFormat& format = page.properties->Format;
        page.recovery->SetHeader({page.properties->FileName, LineEndCaption(format.lineEnds),
                                  EncodingRecord(format), page.memo->Model().SelStart()});
        page.recovery->Flush();
    }
}

void TMainForm::OfferRecovery() {
    const std::string& folder = services_.recoveryFolder;
    if (folder.empty())
        return;
    const QDir dir(FileNameToQString(folder));
    std::vector<std::string> names;
    for (const QString& name : dir.entryList(QDir::Files))
        names.push_back(QStringToFileName(name));
    // Only names that OrphanJournals reports, checked against running programs, are offered.
    const std::vector<std::string> orphans = OrphanJournals(names, SameProgramRunning);
    if (orphans.empty())
        return;
    const Answer answer =
        prompts().Message(MessageKind::Confirmation,
                          "Vell found unsaved work from a session that ended without saving it (" +
                              std::to_string(orphans.size()) +
                              (orphans.size() == 1 ? " page" : " pages") + "). Restore it?",
                          {Answer::Yes, Answer::No});
    for (const std::string& name : orphans) {
        const QString path = dir.filePath(FileNameToQString(name));
        if (answer == Answer::Yes) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;  // kept for a later start
            const QByteArray bytes = file.readAll();
            const RecoveredPage recovered = ReadJournal(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            QWidget* sheet = NewPage(recovered.header.fileName);
            // NewPage has just stored the record, so at finds it.
            PageRecord& page = pages_.at(sheet);
            TextModel& model = page.memo->Model();
            model.SetText(recovered.text);
            model.SetSelStart(recovered.header.caret);
            // Saved again as the file was: its line ends and encoding.
            page.properties->Format =
                FormatFromRecord(recovered.header.lineEnds, recovered.header.encoding);
            // Marked modified, since the restored text is not in any file yet.
            model.SetModified(true);
            if (page.recovery)
                page.recovery->MarkChanged();
            if (!recovered.complete) {
                prompts().Warn("Only part of the unsaved work of " +
                               DisplayName(recovered.header.fileName) +
                               " could be read; the page holds what could.");
            }
        }
        QFile::remove(path);
    }
    FlushRecovery();  // the restored pages are journaled again at once
    UpdateStatus();
}

}  // namespace vell
