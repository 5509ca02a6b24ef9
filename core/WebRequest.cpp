/*
 * Joins the path with each query pair form-encoded, with '?' before the first pair and '&' before
 * the rest.
 */
#include "core/WebRequest.h"

#include "base/FormCodec.h"

std::string WebRequest::Target() const {
    std::string target = path;
    char separator = '?';
    for (const auto& [key, value] : query) {
        target += separator + FormEncode(key) + "=" + FormEncode(value);
        separator = '&';
    }
    return target;
}
