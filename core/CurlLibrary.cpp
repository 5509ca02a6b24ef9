/*
 * Loads libcurl at run time with dlopen, fills a CurlLibrary table with the functions the program
 * calls, then runs curl's global set-up. Curl hands Open to FindOnce, so the opening and any
 * failure message happen once and later calls share the result.
 */
#include "core/CurlLibrary.h"

#include <wx/log.h>

#include "platform/LibrarySymbol.h"

namespace {

// The versioned soname, which is present even where the unversioned development link is not
// installed.
const char kLibrary[] = "libcurl.so.4";

bool ResolveAll(void* library, CurlLibrary& curl) {
    // Stops at the first missing symbol, so the table can be left partly filled, but Open then
    // fails.
    return ResolveSymbol(library, "curl_global_init", curl.global_init) &&
           ResolveSymbol(library, "curl_easy_init", curl.easy_init) &&
           ResolveSymbol(library, "curl_easy_cleanup", curl.easy_cleanup) &&
           ResolveSymbol(library, "curl_easy_setopt", curl.easy_setopt) &&
           ResolveSymbol(library, "curl_easy_getinfo", curl.easy_getinfo) &&
           ResolveSymbol(library, "curl_easy_strerror", curl.easy_strerror) &&
           ResolveSymbol(library, "curl_slist_append", curl.slist_append) &&
           ResolveSymbol(library, "curl_slist_free_all", curl.slist_free_all) &&
           ResolveSymbol(library, "curl_multi_init", curl.multi_init) &&
           ResolveSymbol(library, "curl_multi_cleanup", curl.multi_cleanup) &&
           ResolveSymbol(library, "curl_multi_add_handle", curl.multi_add_handle) &&
           ResolveSymbol(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
           ResolveSymbol(library, "curl_multi_perform", curl.multi_perform) &&
           ResolveSymbol(library, "curl_multi_poll", curl.multi_poll) &&
           ResolveSymbol(library, "curl_multi_info_read", curl.multi_info_read) &&
           ResolveSymbol(library, "curl_multi_wakeup", curl.multi_wakeup);
}

// The global set-up is not safe to race with the first handles on other threads: it runs once,
// under the same guard as the opening.
bool Open(CurlLibrary& curl) {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the library's symbols at open time, and RTLD_LOCAL keeps them out of the
    // global namespace.
    if (!library || !ResolveAll(library, curl) || curl.global_init(CURL_GLOBAL_DEFAULT) != 0) {
        wxLogMessage("No web requests: %s could not be opened (%s).", kLibrary,
                     library ? "missing functions or set-up" : dlerror());
        return false;
    }
    return true;
}

}  // namespace

const CurlLibrary* Curl() {
    return FindOnce(Open);
}
