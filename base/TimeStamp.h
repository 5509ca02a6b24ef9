#pragma once

#include <cstdint>

#include <wx/string.h>

// "20240524_105600.7": local date and time, a point, the milliseconds without leading zeros.
wxString MakeTimeStamp();

// The same for a given moment, as milliseconds since 1970 UTC; local time is the system's.
wxString MakeTimeStampAt(std::int64_t utcMilliseconds);
