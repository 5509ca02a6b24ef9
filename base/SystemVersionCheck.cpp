/*
 * Decides the old-system warning: only Windows older than version 10 build 18363 gets one.
 */
#include "base/SystemVersionCheck.h"

bool WarnsOfOldSystem(wxOperatingSystemId os, int major, int build) {
    if ((os & wxOS_WINDOWS) == 0) return false;
    return major < kTestedWindowsMajor ||
           (major == kTestedWindowsMajor && build < kTestedWindowsBuild);
}
