#include "settings/qt/RecentlyUsedXbel.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

#include <exception>

#include "base/SafeFileWriter.h"
#include "base/qt/QtStrings.h"

namespace vell {

namespace {

const QString kBookmarkNs =
    QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kOwner = QStringLiteral("http://freedesktop.org");

QString Stamp(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'000Z'"));
}

// Names are matched literally, prefixes included, as the desktop libraries write them:
// parsing without namespace processing keeps foreign markup exactly as it stands.
QDomElement ChildNamed(const QDomElement& parent, const QString& tag) {
    return parent.firstChildElement(tag);
}

QDomElement EnsureChild(QDomDocument& doc, QDomElement parent, const QString& tag) {
    QDomElement child = ChildNamed(parent, tag);
    if (child.isNull())
        child = parent.appendChild(doc.createElement(tag)).toElement();
    return child;
}

QDomElement OwnMetadata(QDomDocument& doc, QDomElement bookmark) {
    QDomElement info = EnsureChild(doc, bookmark, QStringLiteral("info"));
    for (QDomElement meta = info.firstChildElement(QStringLiteral("metadata")); !meta.isNull();
         meta = meta.nextSiblingElement(QStringLiteral("metadata"))) {
        if (meta.attribute(QStringLiteral("owner")) == kOwner)
            return meta;
    }
    QDomElement meta = info.appendChild(doc.createElement(QStringLiteral("metadata"))).toElement();
    meta.setAttribute(QStringLiteral("owner"), kOwner);
    return meta;
}

void RecordApplication(QDomDocument& doc, QDomElement bookmark, const QString& filePath,
                       const XbelApplication& app, const QString& stamp) {
    QDomElement meta = OwnMetadata(doc, bookmark);
    if (ChildNamed(meta, QStringLiteral("mime:mime-type")).isNull()) {
        QDomElement mime =
            meta.appendChild(doc.createElement(QStringLiteral("mime:mime-type"))).toElement();
        mime.setAttribute(QStringLiteral("type"), QMimeDatabase().mimeTypeForFile(filePath).name());
    }
    QDomElement apps = EnsureChild(doc, meta, QStringLiteral("bookmark:applications"));
    for (QDomElement entry = apps.firstChildElement(QStringLiteral("bookmark:application"));
         !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("bookmark:application"))) {
        if (entry.attribute(QStringLiteral("name")) == app.name) {
            entry.setAttribute(QStringLiteral("modified"), stamp);
            entry.setAttribute(QStringLiteral("count"),
                               entry.attribute(QStringLiteral("count")).toInt() + 1);
            return;
        }
    }
    QDomElement entry =
        apps.appendChild(doc.createElement(QStringLiteral("bookmark:application"))).toElement();
    entry.setAttribute(QStringLiteral("name"), app.name);
    entry.setAttribute(QStringLiteral("exec"), app.exec);
    entry.setAttribute(QStringLiteral("modified"), stamp);
    entry.setAttribute(QStringLiteral("count"), 1);
}

QDomDocument NewList() {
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

bool AddToRecentlyUsed(const QString& xbelPath, const QString& filePath,
                       const XbelApplication& application, const QDateTime& now, QString* error) {
    QDomDocument doc;
    QFile file(xbelPath);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return Fail(error, file.errorString());
        const QByteArray bytes = file.readAll();
        file.close();
        QString parseError;
        if (bytes.trimmed().isEmpty())
            doc = NewList();
        else if (!doc.setContent(bytes, /*namespaceProcessing=*/false, &parseError))
            return Fail(error, parseError);
        if (doc.documentElement().tagName() != QStringLiteral("xbel"))
            return Fail(error, QStringLiteral("not a recently-used list"));
    } else {
        doc = NewList();
        QDir().mkpath(QFileInfo(xbelPath).absolutePath());
    }

    const QString href = QString::fromUtf8(QUrl::fromLocalFile(filePath).toEncoded());
    const QString stamp = Stamp(now);
    QDomElement root = doc.documentElement();
    QDomElement bookmark;
    for (QDomElement entry = root.firstChildElement(QStringLiteral("bookmark")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("bookmark"))) {
        if (entry.attribute(QStringLiteral("href")) == href) {
            bookmark = entry;
            break;
        }
    }
    if (bookmark.isNull()) {
        bookmark = root.appendChild(doc.createElement(QStringLiteral("bookmark"))).toElement();
        bookmark.setAttribute(QStringLiteral("href"), href);
        bookmark.setAttribute(QStringLiteral("added"), stamp);
    }
    bookmark.setAttribute(QStringLiteral("modified"), stamp);
    bookmark.setAttribute(QStringLiteral("visited"), stamp);
    RecordApplication(doc, bookmark, filePath, application, stamp);

    try {
        SafeFileWriter writer(QStringToFileName(xbelPath), BackupPolicy::None);
        const QByteArray text = doc.toByteArray(2);
        writer.Write({text.constData(), static_cast<std::size_t>(text.size())});
        writer.Commit();
    } catch (const std::exception& failure) {
        return Fail(error, Utf8ToQString(failure.what()));
    }
    return true;
}

}  // namespace vell
