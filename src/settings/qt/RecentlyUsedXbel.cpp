/*
 * Records file uses in the freedesktop recently-used list. The file is parsed without namespace
 * processing, or a fresh list is built, and every bookmark is indexed by its href so that each
 * given file either refreshes its bookmark or gets a new one. Each touched bookmark gets this
 * program's metadata block, a mime type on first sight and an application entry whose count rises
 * with each use. Entries beyond the limit are pruned by last use, and the whole document is
 * written back through SafeFileWriter; a read, parse or write failure returns false with the
 * reason.
 */
#include "settings/qt/RecentlyUsedXbel.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

#include <QHash>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "base/FileNames.h"
#include "base/SafeFileWriter.h"
#include "base/qt/QtStrings.h"

namespace vell {

namespace {

// Declared on the root of a new list, so the prefixed "bookmark:" and "mime:" names written below
// resolve for readers that do process namespaces.
const QString kBookmarkNs =
    QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
// Owner of the one metadata block this code reads and extends; blocks with other owners are left
// untouched.
const QString kOwner = QStringLiteral("http://freedesktop.org");

QString Stamp(const QDateTime& time) {
    // Three zeros pad the milliseconds to six fractional digits: a time of 12:34:56.789 UTC ends
    // in "12:34:56.789000Z".
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'000Z'"));
}

// Names are matched literally, prefixes included, as the desktop libraries write them:
// parsing without namespace processing keeps foreign markup exactly as it stands.
QDomElement ChildNamed(const QDomElement& parent, const QString& tag) {
    return parent.firstChildElement(tag);
}

// Returns the first child named `tag`, appending an empty one only when there is none, so repeated
// calls never duplicate it.
QDomElement EnsureChild(QDomDocument& doc, QDomElement parent, const QString& tag) {
    QDomElement child = ChildNamed(parent, tag);
    if (child.isNull())
        child = parent.appendChild(doc.createElement(tag)).toElement();
    return child;
}

QDomElement OwnMetadata(QDomDocument& doc, QDomElement bookmark) {
    QDomElement info = EnsureChild(doc, bookmark, QStringLiteral("info"));
    // The first block owned by kOwner is reused; without one, a new block is appended to `info`,
    // itself created when missing.
    for (QDomElement meta = info.firstChildElement(QStringLiteral("metadata")); !meta.isNull();
         meta = meta.nextSiblingElement(QStringLiteral("metadata"))) {
        if (meta.attribute(QStringLiteral("owner")) == kOwner)
            return meta;
    }
    QDomElement meta = info.appendChild(doc.createElement(QStringLiteral("metadata"))).toElement();
    meta.setAttribute(QStringLiteral("owner"), kOwner);
    return meta;
}

void RecordApplication(QDomDocument& doc, QDomElement bookmark, const QMimeDatabase& mimeTypes,
                       const QString& filePath, const XbelApplication& app, const QString& stamp) {
    QDomElement meta = OwnMetadata(doc, bookmark);
    // The mime type is set once, as QMimeDatabase finds it for the file, and is not revised on
    // later uses.
    if (ChildNamed(meta, QStringLiteral("mime:mime-type")).isNull()) {
        QDomElement mime =
            meta.appendChild(doc.createElement(QStringLiteral("mime:mime-type"))).toElement();
        mime.setAttribute(QStringLiteral("type"), mimeTypes.mimeTypeForFile(filePath).name());
    }
    QDomElement apps = EnsureChild(doc, meta, QStringLiteral("bookmark:applications"));
    for (QDomElement entry = apps.firstChildElement(QStringLiteral("bookmark:application"));
         !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("bookmark:application"))) {
        // Applications match by name only: a match keeps its exec and gets the new stamp and a
        // count one higher, an unreadable count reading as 0 and so becoming 1.
        if (entry.attribute(QStringLiteral("name")) == app.name) {
            entry.setAttribute(QStringLiteral("modified"), stamp);
            entry.setAttribute(QStringLiteral("count"),
                               entry.attribute(QStringLiteral("count")).toInt() + 1);
            return;
        }
    }
    // First use by this application: its exec line and a count of 1 are recorded.
    QDomElement entry =
        apps.appendChild(doc.createElement(QStringLiteral("bookmark:application"))).toElement();
    entry.setAttribute(QStringLiteral("name"), app.name);
    entry.setAttribute(QStringLiteral("exec"), app.exec);
    entry.setAttribute(QStringLiteral("modified"), stamp);
    entry.setAttribute(QStringLiteral("count"), 1);
}

QDomDocument NewList() {
    // A fresh list holds only the XML declaration and an empty xbel root declaring both prefixes.
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("xbel"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    root.setAttribute(QStringLiteral("xmlns:bookmark"), kBookmarkNs);
    root.setAttribute(QStringLiteral("xmlns:mime"), kMimeNs);
    doc.appendChild(root);
    return doc;
}

/// When a bookmark was last used: its visit, else its change, else its addition.
QDateTime LastUse(const QDomElement& bookmark) {
    // The first attribute that parses wins, so a bookmark with an unreadable visited time falls
    // back to modified, then to added.
    for (const char* name : {"visited", "modified", "added"}) {
        const QDateTime when =
            QDateTime::fromString(bookmark.attribute(QLatin1String(name)), Qt::ISODateWithMs);
        if (when.isValid())
            return when;
    }
    return {};  // unknown: the oldest of all
}

/// Keeps the `most` bookmarks used last; the list would otherwise only grow.
void DropOldest(QDomElement root, int most) {
    std::vector<std::pair<QDateTime, QDomElement>> entries;
    for (QDomElement entry = root.firstChildElement(QStringLiteral("bookmark")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("bookmark")))
        entries.emplace_back(LastUse(entry), entry);
    // At or under the limit nothing moves; with most 1000 and 1003 bookmarks, the three with the
    // earliest last use are removed.
    if (entries.size() <= static_cast<std::size_t>(most))
        return;
    // Stable: of equal times, the later entries in the file are the newer ones.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t surplus = entries.size() - static_cast<std::size_t>(most);
    for (std::size_t i = 0; i < surplus; ++i)
        root.removeChild(entries[i].second);
}

// Stores the reason only when a destination was given and returns false, so callers can return its
// result directly.
bool Fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

}  // namespace

QString DefaultRecentlyUsedPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/recently-used.xbel");
}

QString FileAddress(const std::string& fileName) {
    // A UTF-8 name goes through QUrl, which gives the encoded file address.
    if (IsValidUtf8(fileName))
        return QString::fromUtf8(QUrl::fromLocalFile(Utf8ToQString(fileName)).toEncoded());
    // The same characters stay plain as in a UTF-8 name's address.
    // QByteArray::toPercentEncoding works on the bytes themselves, unlike QUrl's.
    const QByteArray encoded =
        QByteArray::fromStdString(fileName).toPercentEncoding(QByteArrayLiteral("/!$&'()*+,;=:@"));
    // After percent-encoding every byte is ASCII, so reading it as Latin-1 keeps it exactly.
    return QStringLiteral("file://") + QString::fromLatin1(encoded);
}

bool AddToRecentlyUsed(const QString& xbelPath, const QString& filePath,
                       const XbelApplication& application, const QDateTime& now, QString* error) {
    // The path is turned back into file-system bytes so both overloads share the batch code.
    return AddToRecentlyUsed(xbelPath, std::vector<std::string>{QStringToFileName(filePath)},
                             application, now, error);
}

bool AddToRecentlyUsed(const QString& xbelPath, const std::vector<std::string>& fileNames,
                       const XbelApplication& application, const QDateTime& now, QString* error) {
    QDomDocument doc;
    QFile file(xbelPath);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return Fail(error, file.errorString());
        const QByteArray bytes = file.readAll();
        file.close();
        QString parseError;
        // A file holding only whitespace counts as an empty list rather than a parse error.
        if (bytes.trimmed().isEmpty())
            doc = NewList();
        else if (!doc.setContent(bytes, /*namespaceProcessing=*/false, &parseError))
            return Fail(error, parseError);
        // Any other root element means a different kind of file; returning here leaves it
        // unwritten.
        if (doc.documentElement().tagName() != QStringLiteral("xbel"))
            return Fail(error, QStringLiteral("not a recently-used list"));
    } else {
        doc = NewList();
        QDir().mkpath(QFileInfo(xbelPath).absolutePath());
    }

    const QString stamp = Stamp(now);
    QDomElement root = doc.documentElement();
    // One look-up table for the whole batch: thousands of files stay linear.
    QHash<QString, QDomElement> bookmarks;
    for (QDomElement entry = root.firstChildElement(QStringLiteral("bookmark")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("bookmark")))
        bookmarks.insert(entry.attribute(QStringLiteral("href")), entry);
    const QMimeDatabase mimeTypes;
    for (const std::string& fileName : fileNames) {
        const QString href = FileAddress(fileName);
        // A missing href yields a default, null element, which marks a file not yet in the list.
        QDomElement bookmark = bookmarks.value(href);
        if (bookmark.isNull()) {
            bookmark = root.appendChild(doc.createElement(QStringLiteral("bookmark"))).toElement();
            bookmark.setAttribute(QStringLiteral("href"), href);
            bookmark.setAttribute(QStringLiteral("added"), stamp);
            // Entering the new bookmark in the table means a file named twice in one batch updates
            // a single bookmark, its count rising twice.
            bookmarks.insert(href, bookmark);
        }
        bookmark.setAttribute(QStringLiteral("modified"), stamp);
        // Both stamps are set to now, so DropOldest sees every file of this batch as the newest.
        bookmark.setAttribute(QStringLiteral("visited"), stamp);
        RecordApplication(doc, bookmark, mimeTypes, FileNameToQString(fileName), application,
                          stamp);
    }
    // Pruning runs after the batch; only when the batch itself exceeds the limit are some of its
    // own files dropped, the earlier ones in the file first since all share one stamp.
    DropOldest(root, kMostRecentlyUsed);

    try {
        SafeFileWriter writer(QStringToFileName(xbelPath), BackupPolicy::None);
        // Indented by two spaces; the bytes are handed to the writer only once the whole document
        // is built.
        const QByteArray text = doc.toByteArray(2);
        writer.Write({text.constData(), static_cast<std::size_t>(text.size())});
        writer.Commit();
    } catch (const std::exception& failure) {
        // Any exception from the writer ends as a false return carrying its message.
        return Fail(error, Utf8ToQString(failure.what()));
    }
    return true;
}

}  // namespace vell
