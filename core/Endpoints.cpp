/*
 * Resolves each web endpoint from an environment variable, falling back to the compiled-in address
 * when the variable is unset or empty.
 */
#include "core/Endpoints.h"

#include <wx/log.h>

#include <cstdlib>

namespace {

const char kServiceUrl[] = "https://service.pictaro.app";
const char kUpdateUrl[] = "https://update.pictaro.app";

}  // namespace

BaseAddress EndpointAddress(const char* variable, const char* compiledIn) {
    const char* replacement = std::getenv(variable);
    // An empty variable counts as unset, so setting it blank brings back the compiled-in address.
    if (!replacement || !*replacement) return *ParseBaseAddress(compiledIn);
    if (const auto address = ParseBaseAddress(replacement)) return *address;
    wxLogWarning("%s is not a base address such as https://host:port; nothing will be sent",
                 variable);
    return BaseAddress{};
}

BaseAddress ServiceAddress() {
    return EndpointAddress("PICTARO_SERVICE_URL", kServiceUrl);
}

BaseAddress UpdateAddress() {
    return EndpointAddress("PICTARO_UPDATE_URL", kUpdateUrl);
}
