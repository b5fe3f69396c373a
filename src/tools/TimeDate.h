#pragma once

#include <chrono>
#include <string>

#include "platform/LocaleServices.h"
#include "text/TextControl.h"

namespace vell {

/// The two Time/Date commands. The "short" command gives the longer text (long time, long
/// date) and the "long" command the shorter one (short time, numeric short date).
enum class TimeDateCommand { ShortFormat, LongFormat };

/// The time, two spaces and the date, in the locale's formats, as code-page text.
std::string TimeDateText(const LocaleServices& locale, TimeDateCommand command,
                         std::chrono::system_clock::time_point moment);

/// Inserts the text for `moment`, replacing any selection.
void InsertTimeDate(TextControl& memo, const LocaleServices& locale, TimeDateCommand command,
                    std::chrono::system_clock::time_point moment);

}  // namespace vell
