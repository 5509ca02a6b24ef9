/*
 * Checks the time-stamp text: local date, an underscore, local time to the second, a dot, then the
 * milliseconds without leading zeros, so 7 ms is written .7 and 40 ms .40.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "base/TimeStamp.h"
#include "tests/support/TestFolders.h"

TEST(TimeStamp, WritesMillisecondsWithoutLeadingZeros) {
    ScopedEnv utc("TZ", "UTC");
    // tzset re-reads TZ, so the conversion uses the zone just set.
    tzset();
    const std::int64_t may24 = 1716548160000;  // 2024-05-24 10:56:00 UTC
    EXPECT_EQ(MakeTimeStampAt(may24 + 7), "20240524_105600.7");
    EXPECT_EQ(MakeTimeStampAt(may24 + 123), "20240524_105600.123");
    EXPECT_EQ(MakeTimeStampAt(may24), "20240524_105600.0");
}

TEST(TimeStamp, UsesLocalTime) {
    ScopedEnv shanghai("TZ", "Asia/Shanghai");
    tzset();
    // Asia/Shanghai is eight hours ahead of UTC, so 10:56 UTC is written 18:56.
    EXPECT_EQ(MakeTimeStampAt(1716548160000 + 40), "20240524_185600.40");
}

TEST(TimeStamp, CurrentStampHasTheShape) {
    // In Matches, ? stands for one character and * for any run.
    EXPECT_TRUE(MakeTimeStamp().Matches("2???????_??????.*"));
}
