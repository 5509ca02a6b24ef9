/*
 * Formats a moment as a stamp, with the date and time from the C library and the milliseconds
 * appended.
 */
#include "base/TimeStamp.h"

#include <ctime>

#include <wx/stopwatch.h>

wxString MakeTimeStamp() { return MakeTimeStampAt(wxGetUTCTimeMillis().GetValue()); }

wxString MakeTimeStampAt(std::int64_t utcMilliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm local{};
    // localtime_r fills the local struct rather than a shared static one.
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return wxString::Format("%s.%d", text, static_cast<int>(utcMilliseconds % 1000));
}
