#pragma once

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

// The toolkit once for the whole run, with the image handlers the drop uses and without log
// output: every refused input would log an error.
inline void StartToolkitOnce() {
    static const bool started = [] {
        if (!wxInitialize()) return false;
        wxInitAllImageHandlers();
        wxLog::EnableLogging(false);
        return true;
    }();
    if (!started) __builtin_trap();
}
