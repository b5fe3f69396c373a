#include "platform/qt/QtLocaleServices.h"

#include <QCollatorSortKey>
#include <QDateTime>
#include <algorithm>
#include <numeric>

#include "text/qt/CodePageQt.h"

namespace vell {

QtLocaleServices::QtLocaleServices(const QLocale& locale) : locale_(locale), collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int QtLocaleServices::CompareTextIgnoreCase(std::string_view a, std::string_view b) const {
    return collator_.compare(ToQString(a), ToQString(b));
}

void QtLocaleServices::SortTextIgnoreCase(std::vector<std::string_view>& items) const {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(items.size());
    for (std::string_view item : items)
        keys.push_back(collator_.sortKey(ToQString(item)));
    std::vector<std::uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [&keys](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<std::string_view> sorted;
    sorted.reserve(items.size());
    for (std::uint32_t i : order)
        sorted.push_back(items[i]);
    items.swap(sorted);
}

char QtLocaleServices::DecimalSeparator() const {
    // A separator the code page cannot hold (it would come back as '?') falls back to '.'.
    const QString point = locale_.decimalPoint();
    const std::string separator = FromQString(point);
    return separator.size() == 1 && ToQString(separator) == point ? separator[0] : '.';
}

namespace {

QDateTime LocalDateTime(std::chrono::system_clock::time_point moment) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(ms.count());
}

// The locale's long time format names the time zone ("t"), which a time typed into a
// document does not carry; quoted literals are kept.
QString WithoutTimeZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (const QChar ch : format) {
        if (ch == u'\'')
            quoted = !quoted;
        if (quoted || ch != u't')
            out += ch;
    }
    return out.trimmed();
}

// Newer locale data puts a narrow no-break space before AM/PM, which the code page lacks.
std::string ToDocumentText(QString text) {
    text.replace(QChar(0x202F), u' ');
    return FromQString(text);
}

}  // namespace

std::string QtLocaleServices::FormatTime(std::chrono::system_clock::time_point moment,
                                         FormatLength length) const {
    const QLocale::FormatType type =
        length == FormatLength::Long ? QLocale::LongFormat : QLocale::ShortFormat;
    return ToDocumentText(
        locale_.toString(LocalDateTime(moment).time(), WithoutTimeZone(locale_.timeFormat(type))));
}

std::string QtLocaleServices::FormatDate(std::chrono::system_clock::time_point moment,
                                         FormatLength length) const {
    const QLocale::FormatType type =
        length == FormatLength::Long ? QLocale::LongFormat : QLocale::ShortFormat;
    return ToDocumentText(locale_.toString(LocalDateTime(moment).date(), type));
}

}  // namespace vell
