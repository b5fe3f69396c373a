/*
 * Formats the current date or time through the stored QLocale and reports its decimal separator,
 * turning Qt's UTF-16 results into code-page bytes for the print code.
 */
#include "print/qt/QtPrintLocale.h"

#include <QDateTime>
#include <QRegularExpression>

#include "base/CodePage.h"
#include "base/qt/CodePageQt.h"

namespace vell {

std::string QtPrintLocale::DateTimeText(TDateTimeText kind) const {
    const QDateTime now = QDateTime::currentDateTime();
    switch (kind) {
        case TDateTimeText::ShortDate:
            return QStringToCodePage(locale_.toString(now.date(), QLocale::ShortFormat));
        case TDateTimeText::LongDate:
            return QStringToCodePage(locale_.toString(now.date(), QLocale::LongFormat));
        case TDateTimeText::ShortTime:
            return QStringToCodePage(locale_.toString(now.time(), QLocale::ShortFormat));
        case TDateTimeText::LongTime:
            break;
    }
    // Qt's long time format ends with the time zone ("t"), which a time of day lacks.
    QString format = locale_.timeFormat(QLocale::LongFormat);
    // The pattern removes each whole-word run of t together with the whitespace before it, so
    // "h:mm:ss AP t" becomes "h:mm:ss AP"; trimmed() then drops any space left at the edges when
    // the zone came first.
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return QStringToCodePage(locale_.toString(now.time(), format.trimmed()));
}

char QtPrintLocale::DecimalSeparator() const {
    const QString point = locale_.decimalPoint();
    // A locale with no decimal point falls back to '.'; otherwise only the first UTF-16 unit is
    // mapped into the code page.
    return point.isEmpty() ? '.' : static_cast<char>(UnicodeToCodePage(point.at(0).unicode()));
}

}  // namespace vell
