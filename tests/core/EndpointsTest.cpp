/*
 * Checks how ServiceAddress and UpdateAddress are chosen. They are built-in https addresses unless
 * an environment variable replaces them, and the host is empty when the replacement does not parse
 * as a base address.
 */
#include <gtest/gtest.h>

#include "core/Endpoints.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolders.h"

TEST(Endpoints, CompiledInAddressesUseHttps) {
    // Passing nullptr clears the variable for the scope, so the built-in addresses are the ones
    // read.
    const ScopedEnv noService("PICTARO_SERVICE_URL", nullptr);
    const ScopedEnv noUpdate("PICTARO_UPDATE_URL", nullptr);
    EXPECT_EQ(ServiceAddress().scheme, "https");
    EXPECT_EQ(UpdateAddress().scheme, "https");
    EXPECT_FALSE(ServiceAddress().host.empty());
    EXPECT_NE(ServiceAddress().host, UpdateAddress().host);
}

TEST(Endpoints, EnvironmentReplacesTheAddress) {
    const ScopedEnv service("PICTARO_SERVICE_URL", "http://127.0.0.1:8123");
    const ScopedEnv update("PICTARO_UPDATE_URL", "https://updates.example.org");
    EXPECT_EQ(ServiceAddress().Origin(), "http://127.0.0.1:8123");
    EXPECT_EQ(UpdateAddress().Origin(), "https://updates.example.org");
}

// A mistyped test address must not send the test's data to the real service.
TEST(Endpoints, AnAddressThatIsNoBaseAddressSendsNowhere) {
    const ScopedEnv service("PICTARO_SERVICE_URL", "127.0.0.1:8123");
    LogCapture log;
    EXPECT_TRUE(ServiceAddress().host.empty());
    // The refused address must be logged with the variable's name.
    EXPECT_TRUE(log.Text().Contains("PICTARO_SERVICE_URL")) << log.Text();
}
