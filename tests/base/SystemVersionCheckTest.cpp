/*
 * Checks WarnsOfOldSystem: Windows NT warns when the major version is below 10, or is 10 with a
 * build below 18363. The Linux and macOS cases do not warn, whatever their numbers.
 */
#include <gtest/gtest.h>

#include "base/SystemVersionCheck.h"

TEST(SystemVersionCheck, OnlyWindowsBelowTheTestedBuildIsWarnedAbout) {
    struct Case {
        wxOperatingSystemId os;
        int major;
        int build;
        bool warns;
    };
    const Case cases[] = {
        {wxOS_WINDOWS_NT, 10, 18362, true}, {wxOS_WINDOWS_NT, 10, 18363, false},
        {wxOS_WINDOWS_NT, 6, 99999, true},  {wxOS_WINDOWS_NT, 11, 0, false},
        {wxOS_UNIX_LINUX, 6, 1, false},     {wxOS_UNIX_LINUX, 3, 10, false},
        {wxOS_MAC_OSX_DARWIN, 9, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WarnsOfOldSystem(c.os, c.major, c.build), c.warns)
            << int(c.os) << " " << c.major << "." << c.build;
    }
}
