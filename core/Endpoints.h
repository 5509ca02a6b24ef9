#pragma once

#include "base/BaseAddress.h"

// Where the program's web endpoints are. Each has a compiled-in address that an environment
// variable replaces, for tests and private deployments. A replacement that is not a base address
// gives an address without a host, so that nothing is sent anywhere the user did not mean.
BaseAddress EndpointAddress(const char* variable, const char* compiledIn);

// The service host of the sign-in and the upload ("PICTARO_SERVICE_URL").
BaseAddress ServiceAddress();
// The update host of the version check ("PICTARO_UPDATE_URL").
BaseAddress UpdateAddress();
