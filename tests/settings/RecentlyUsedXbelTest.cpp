/*
 * Tests AddToRecentlyUsed and QtShell. AddToRecentlyUsed records a file in an XBEL recently-used
 * list for an application given by name and exec. QtShell gathers AddToRecentDocuments calls and
 * writes them to such a list once the event loop runs, not on each call. Each list is checked by
 * parsing the written file with QDomDocument. The checks cover: new lists are created with their
 * folder, other applications' bookmarks stay untouched, repeated additions raise the application's
 * count, unreadable lists are left alone, and the list stays at kMostRecentlyUsed bookmarks.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include "settings/qt/QtShell.h"
#include "settings/qt/RecentlyUsedXbel.h"

namespace vell {
namespace {

// The exec value is stored exactly as given, single quotes included, as NewListIsCreated checks.
const XbelApplication kVell{QStringLiteral("Vell"), QStringLiteral("'vell %u'")};

QByteArray FileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Namespace processing is off, so elements keep prefixed names such as bookmark:application, which
// is why the lookups below use those names.
QDomDocument Parse(const QString& name) {
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(FileBytes(name), false));
    return doc;
}

// Only direct bookmark children of the root are searched; a null element means no bookmark has
// that href.
QDomElement BookmarkFor(const QDomDocument& doc, const QString& href) {
    for (QDomElement b = doc.documentElement().firstChildElement(QStringLiteral("bookmark"));
         !b.isNull(); b = b.nextSiblingElement(QStringLiteral("bookmark")))
        if (b.attribute(QStringLiteral("href")) == href)
            return b;
    return {};
}

QDomElement ApplicationIn(const QDomElement& bookmark, const QString& name) {
    const QDomNodeList apps = bookmark.elementsByTagName(QStringLiteral("bookmark:application"));
    for (int i = 0; i < apps.size(); ++i)
        if (apps.at(i).toElement().attribute(QStringLiteral("name")) == name)
            return apps.at(i).toElement();
    return {};
}

// Serialises the element with no indent, so a bookmark can be compared as text before and after an
// update.
QString ToText(const QDomElement& element) {
    QString text;
    QTextStream stream(&text);
    element.save(stream, 0);
    return text;
}

// One bookmark belongs only to another application. The other has the path the tests add and has
// already been used once by a different application.
const char* const kForeignList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file:///home/u/photo.png" added="2024-01-01T10:00:00.000000Z" modified="2024-01-01T10:00:00.000000Z" visited="2024-01-01T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="image/png"/>
        <bookmark:groups><bookmark:group>Graphics</bookmark:group></bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="Viewer" exec="&apos;viewer %u&apos;" modified="2024-01-01T10:00:00.000000Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="file:///d/notes.txt" added="2024-01-01T10:00:00.000000Z" modified="2024-01-01T10:00:00.000000Z" visited="2024-01-01T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:applications>
          <bookmark:application name="Other" exec="&apos;other %u&apos;" modified="2024-01-01T10:00:00.000000Z" count="1"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

TEST(RecentlyUsedXbel, NewListIsCreated) {
    QTemporaryDir dir;
    // The share folder does not exist yet, so it must be created along with the list.
    const QString list = dir.filePath(QStringLiteral("share/recently-used.xbel"));
    const QDateTime when(QDate(2026, 5, 1), QTime(12, 30), Qt::UTC);
    ASSERT_TRUE(AddToRecentlyUsed(list, QStringLiteral("/d/my notes.txt"), kVell, when));
    const QDomDocument doc = Parse(list);
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("xbel"));
    // The href is a file URL with the space percent-encoded.
    const QDomElement bookmark = BookmarkFor(doc, QStringLiteral("file:///d/my%20notes.txt"));
    ASSERT_FALSE(bookmark.isNull());
    // Times are written in UTC with six fractional digits and a trailing Z.
    EXPECT_EQ(bookmark.attribute(QStringLiteral("added")),
              QStringLiteral("2026-05-01T12:30:00.000000Z"));
    const QDomElement app = ApplicationIn(bookmark, QStringLiteral("Vell"));
    EXPECT_EQ(app.attribute(QStringLiteral("exec")), QStringLiteral("'vell %u'"));
    EXPECT_EQ(app.attribute(QStringLiteral("count")), QStringLiteral("1"));
    // The MIME type is found from the .txt name.
    EXPECT_EQ(bookmark.elementsByTagName(QStringLiteral("mime:mime-type"))
                  .at(0)
                  .toElement()
                  .attribute(QStringLiteral("type")),
              QStringLiteral("text/plain"));
}

TEST(RecentlyUsedXbel, OtherApplicationsEntriesAreKept) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kForeignList);
    file.close();
    const QString photo = QStringLiteral("file:///home/u/photo.png");
    const QString photoBefore = ToText(BookmarkFor(Parse(list), photo));

    const QDateTime when = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(AddToRecentlyUsed(list, QStringLiteral("/d/notes.txt"), kVell, when));
    // Adding the same file twice raises this application's count from 1 to 2 without making a
    // second bookmark.
    ASSERT_TRUE(AddToRecentlyUsed(list, QStringLiteral("/d/notes.txt"), kVell, when));

    const QDomDocument doc = Parse(list);
    // The unrelated bookmark must come back as exactly the same text as before.
    EXPECT_EQ(ToText(BookmarkFor(doc, photo)), photoBefore);
    const QDomElement notes = BookmarkFor(doc, QStringLiteral("file:///d/notes.txt"));
    EXPECT_EQ(ApplicationIn(notes, QStringLiteral("Other")).attribute(QStringLiteral("count")),
              QStringLiteral("1"));
    EXPECT_EQ(ApplicationIn(notes, QStringLiteral("Vell")).attribute(QStringLiteral("count")),
              QStringLiteral("2"));
    EXPECT_EQ(notes.elementsByTagName(QStringLiteral("bookmark:applications")).size(), 1);
    EXPECT_EQ(doc.documentElement().elementsByTagName(QStringLiteral("bookmark")).size(), 2);
    // Only the list is left in the folder, so no temporary file from the write remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temp left
}

TEST(RecentlyUsedXbel, UnreadableListIsLeftAlone) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<xbel><bookmark href=");
    file.close();
    QString error;
    // Truncated XML makes the call fail with an error message, and the file is not rewritten.
    EXPECT_FALSE(AddToRecentlyUsed(list, QStringLiteral("/d/a.txt"), kVell,
                                   QDateTime::currentDateTimeUtc(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(FileBytes(list), QByteArray("<xbel><bookmark href="));
}

TEST(RecentlyUsedXbel, ShellRecordsTheAbsolutePath) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
    QtShell shell(list);
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // rel.txt is relative. It must be made absolute against the current folder at the time of the
    // call, because the folder is restored before Flush writes the list.
    shell.AddToRecentDocuments("rel.txt");
    QDir::setCurrent(old);
    shell.Flush();
    const QString href = QUrl::fromLocalFile(dir.filePath(QStringLiteral("rel.txt"))).toString();
    EXPECT_FALSE(BookmarkFor(Parse(list), href).isNull());
}

TEST(RecentlyUsedXbel, ManyFilesAreOneWriteAndTheListStaysBounded) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
    {
        // Older entries of another application, each visited a minute after the last.
        QString text =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">\n");
        const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        // Entries are written newest first, with old/i visited i minutes after the start, so old/0
        // is the oldest. The zzz'000Z' pattern gives six fractional digits.
        for (int i = kMostRecentlyUsed - 1; i >= 0; --i)  // newest first, as found
            text += QStringLiteral("<bookmark href=\"file:///old/%1\" visited=\"%2\"/>\n")
                        .arg(i)
                        .arg(start.addSecs(60 * i).toString(
                            QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'000Z'")));
        text += QStringLiteral("</xbel>\n");
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QtShell shell(list);
    const QByteArray before = FileBytes(list);
    shell.AddToRecentDocuments("/d/a.txt");
    // Bytes that are not valid UTF-8 in a name must reach the list as they are.
    shell.AddToRecentDocuments(
        "/d/bad\xFF\xFE"
        "name.txt");
    shell.AddToRecentDocuments("/d/a.txt");
    // Nothing is written while the calls are still in progress.
    EXPECT_EQ(FileBytes(list), before) << "written before the action ended";
    QCoreApplication::processEvents();  // the action is over: one write for all

    const QDomDocument doc = Parse(list);
    // The list started full. a.txt and the bad name are two new bookmarks, so two old ones must go
    // and the count stays at kMostRecentlyUsed. The second addition of a.txt only raises its count
    // to 2.
    EXPECT_EQ(doc.elementsByTagName(QStringLiteral("bookmark")).size(), kMostRecentlyUsed);
    EXPECT_EQ(
        ApplicationIn(BookmarkFor(doc, QStringLiteral("file:///d/a.txt")), QStringLiteral("Vell"))
            .attribute(QStringLiteral("count")),
        QStringLiteral("2"));
    // The name's own bytes, not a replacement character.
    EXPECT_FALSE(BookmarkFor(doc, QStringLiteral("file:///d/bad%FF%FEname.txt")).isNull());
    // The two oldest entries made room; the next oldest stayed.
    EXPECT_TRUE(BookmarkFor(doc, QStringLiteral("file:///old/0")).isNull());
    EXPECT_TRUE(BookmarkFor(doc, QStringLiteral("file:///old/1")).isNull());
    EXPECT_FALSE(BookmarkFor(doc, QStringLiteral("file:///old/2")).isNull());
}

}  // namespace
}  // namespace vell
