#pragma once

#include <gtest/gtest.h>

#include <string>

// The desktop tools/test-session.sh started: "standard" (openbox), "bare" (no window manager),
// "composited", "hidpi" (GDK_SCALE=2 on 3840x2160) or "dual" (two monitors side by side).
std::string TestDesktop();

// Whether the toolkit sees a compositing manager (someone owns _NET_WM_CM_S0).
bool CompositorRuns();

// Tests that need one kind of desktop skip on the others.
#define SKIP_UNLESS_DESKTOP(name)                                                              \
    if (TestDesktop() != (name))                                                               \
    GTEST_SKIP() << "needs the \"" << (name) << "\" test desktop, this is \"" << TestDesktop() \
                 << "\""
