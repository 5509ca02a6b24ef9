#include "base/EmailAddress.h"

// GCC 12 warns about its own std::function inside <regex> at -O1 (a known false positive).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool IsEmailAddress(const std::string& text) {
    // The classic locale's word class, whatever the program's locale: ASCII only.
    static const std::regex pattern(R"((\w+)(\.|_)?(\w*)@(\w+)(\.(\w+))+)", std::regex::ECMAScript);
    return std::regex_match(text, pattern);
}
