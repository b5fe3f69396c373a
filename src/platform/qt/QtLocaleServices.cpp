#include "platform/qt/QtLocaleServices.h"

#include <QCollatorSortKey>
#include <QDateTime>
#include <algorithm>
#include <numeric>
#include <thread>

#include "base/qt/CodePageQt.h"

namespace vell {
namespace {

/// Runs `task(0)` to `task(count - 1)`, each on a thread of its own but the last, which
/// runs on the caller's.
template <class Task>
void RunInParallel(std::size_t count, Task&& task) {
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i + 1 < count; ++i)
        workers.emplace_back([&task, i] { task(i); });
    if (count > 0)
        task(count - 1);
    for (std::thread& worker : workers)
        worker.join();
}

}  // namespace

QtLocaleServices::QtLocaleServices(const QLocale& locale) : locale_(locale), collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int QtLocaleServices::CompareTextIgnoreCase(std::string_view a, std::string_view b) const {
    return collator_.compare(CodePageToQString(a), CodePageToQString(b));
}

void QtLocaleServices::SortTextIgnoreCase(std::vector<std::string_view>& items) const {
    const std::size_t count = items.size();
    if (count < 2)
        return;
    // Sorting millions of lines is dominated by the collator: build every key once, in
    // as many slices as there are cores, each with a collator of its own (a QCollator
    // initialises itself lazily, so one instance is not safe to share between threads).
    const std::size_t slices =
        count < 65536 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    const std::size_t sliceSize = (count + slices - 1) / slices;
    // In the C locale Qt's sort keys are plain code points and ignore the collator's
    // case setting, though compare() honours it; folding case first keeps them agreeing.
    const bool foldCase = locale_.language() == QLocale::C;
    std::vector<std::vector<QCollatorSortKey>> sliceKeys(slices);
    RunInParallel(slices, [&](std::size_t slice) {
        QCollator collator(locale_);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const std::size_t begin = slice * sliceSize;
        const std::size_t end = std::min(count, begin + sliceSize);
        std::vector<QCollatorSortKey>& keys = sliceKeys[slice];
        keys.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) {
            const QString text = CodePageToQString(items[i]);
            keys.push_back(collator.sortKey(foldCase ? text.toCaseFolded() : text));
        }
    });
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (auto& slice : sliceKeys) {
        keys.insert(keys.end(), slice.begin(), slice.end());
        slice = {};
    }

    // Sort slices of the order in parallel, then merge them pairwise.
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    const auto less = [&keys](std::uint32_t a, std::uint32_t b) {
        return keys[a].compare(keys[b]) < 0;
    };
    std::vector<std::size_t> bounds;
    for (std::size_t i = 0; i < slices; ++i)
        bounds.push_back(i * sliceSize);
    bounds.push_back(count);
    RunInParallel(slices, [&](std::size_t slice) {
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(bounds[slice]),
                  order.begin() + static_cast<std::ptrdiff_t>(bounds[slice + 1]), less);
    });
    while (bounds.size() > 2) {
        const std::size_t pairs = (bounds.size() - 1) / 2;
        RunInParallel(pairs, [&](std::size_t pair) {
            const auto at = [&](std::size_t i) {
                return order.begin() + static_cast<std::ptrdiff_t>(bounds[i]);
            };
            std::inplace_merge(at(2 * pair), at(2 * pair + 1), at(2 * pair + 2), less);
        });
        std::vector<std::size_t> merged;
        for (std::size_t i = 0; i < bounds.size(); i += 2)
            merged.push_back(bounds[i]);
        if (merged.back() != count)
            merged.push_back(count);
        bounds.swap(merged);
    }

    std::vector<std::string_view> sorted;
    sorted.reserve(count);
    for (std::uint32_t i : order)
        sorted.push_back(items[i]);
    items.swap(sorted);
}

char QtLocaleServices::DecimalSeparator() const {
    // A separator the code page cannot hold (it would come back as '?') falls back to '.'.
    const QString point = locale_.decimalPoint();
    const std::string separator = QStringToCodePage(point);
    return separator.size() == 1 && CodePageToQString(separator) == point ? separator[0] : '.';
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
    return QStringToCodePage(text);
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
