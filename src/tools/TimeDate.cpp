/*
 * Formats a moment with the locale's time and date formats and inserts the result in place of the
 * selection.
 */
#include "tools/TimeDate.h"

namespace vell {

std::string TimeDateText(const LocaleServices& locale, TimeDateCommand command,
                         std::chrono::system_clock::time_point moment) {
    // One length is chosen for both parts, so the time and the date never mix a long form with a
    // short one.
    const auto length = command == TimeDateCommand::ShortFormat
                            ? LocaleServices::FormatLength::Long
                            : LocaleServices::FormatLength::Short;
    return locale.FormatTime(moment, length) + "  " + locale.FormatDate(moment, length);
}

void InsertTimeDate(TextControl& memo, const LocaleServices& locale, TimeDateCommand command,
                    std::chrono::system_clock::time_point moment) {
    memo.ReplaceSelection(TimeDateText(locale, command, moment));
}

}  // namespace vell
