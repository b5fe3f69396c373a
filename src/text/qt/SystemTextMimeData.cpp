/*
 * Keeps the offered code-page bytes and converts them only inside retrieveData, so a QMimeData
 * that merely lists or checks its formats converts nothing. A process-wide atomic counter records
 * each conversion for ConversionCount.
 */
#include "text/qt/SystemTextMimeData.h"

#include <atomic>

#include "text/SystemText.h"

namespace vell {
namespace {

std::atomic<std::size_t> conversions{0};

QString PlainTextFormat() {
    return QStringLiteral("text/plain");
}

}  // namespace

SystemTextMimeData::SystemTextMimeData(std::string bytes) : bytes_(std::move(bytes)) {}

QStringList SystemTextMimeData::formats() const {
    return {PlainTextFormat()};
}

bool SystemTextMimeData::hasFormat(const QString& mimeType) const {
    return mimeType == PlainTextFormat();
}

std::size_t SystemTextMimeData::ConversionCount() {
    return conversions.load();
}

QVariant SystemTextMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    Q_UNUSED(type);  // QMimeData turns the string into bytes itself when those are asked
    if (mimeType != PlainTextFormat())
        return {};
    ++conversions;
    // The buffer is sized at one UTF-16 unit per byte, then cut down to the length
    // CodePageToSystemText reports, which can be shorter.
    QString text(static_cast<qsizetype>(bytes_.size()), Qt::Uninitialized);
    const std::size_t length =
        CodePageToSystemText(bytes_, reinterpret_cast<char16_t*>(text.data()));
    text.truncate(static_cast<qsizetype>(length));
    return text;
}

}  // namespace vell
