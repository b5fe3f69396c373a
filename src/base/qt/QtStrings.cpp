/*
 * Thin conversions between std::string and QString: UTF-8 for user text, and QFile's name codec
 * for file names.
 */
#include "base/qt/QtStrings.h"

#include <QByteArray>
#include <QFile>

namespace vell {

QString Utf8ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string QStringToUtf8(const QString& text) {
    return text.toStdString();
}

QString FileNameToQString(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string QStringToFileName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

std::string LocalFileNameOf(const QUrl& url) {
    if (!url.isLocalFile())
        return {};
    // The path is taken with its percent escapes kept and decoded as bytes, so each escape comes
    // back as one raw byte, whether or not it is valid UTF-8.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

}  // namespace vell
