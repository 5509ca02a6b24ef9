/*
 * Feeds sequences of X11 keysyms with press or release flags to a fresh HotKeyFilter and collects
 * the non-zero commands that OnKey returns. A command comes only on the release of F2 or F3, and
 * repeated presses while the key is held add nothing. Any Alt held before or during a press spoils
 * that one press, even when Alt is let go first.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/HotKeyFilter.h"
#include "core/ProgramEvents.h"

namespace {

using KeyEvent = std::pair<unsigned long, bool>;  // keysym, pressed
constexpr bool kDown = true;
constexpr bool kUp = false;

struct FilterCase {
    const char* name;
    std::vector<KeyEvent> keys;
    std::vector<int> commands;
};

// A new filter per sequence keeps Alt and key state from carrying into the next case; zero means
// no command.
std::vector<int> Feed(const std::vector<KeyEvent>& keys) {
    HotKeyFilter filter;
    std::vector<int> commands;
    for (const auto& [keysym, pressed] : keys) {
        if (const int command = filter.OnKey(keysym, pressed)) commands.push_back(command);
    }
    return commands;
}

TEST(HotKeyFilterTest, ReleaseOfF2OrF3WithoutAltGivesOneCommand) {
    // "one Alt still held" shows each Alt key is tracked on its own. The last case shows a spoiled
    // press does not carry over: the next clean F2 press and release still gives a command.
    const std::vector<FilterCase> cases = {
        {"F2", {{XK_F2, kDown}, {XK_F2, kUp}}, {kHotKeyF2}},
        {"F3", {{XK_F3, kDown}, {XK_F3, kUp}}, {kHotKeyF3}},
        {"held F2 repeats presses only",
         {{XK_F2, kDown}, {XK_F2, kDown}, {XK_F2, kDown}, {XK_F2, kDown}, {XK_F2, kUp}},
         {kHotKeyF2}},
        {"both, overlapping",
         {{XK_F2, kDown}, {XK_F3, kDown}, {XK_F2, kUp}, {XK_F3, kUp}},
         {kHotKeyF2, kHotKeyF3}},
        {"other keys", {{XK_a, kDown}, {XK_a, kUp}, {XK_F4, kDown}, {XK_F4, kUp}}, {}},
        {"Alt+F2, Alt let go last",
         {{XK_Alt_L, kDown}, {XK_F2, kDown}, {XK_F2, kUp}, {XK_Alt_L, kUp}},
         {}},
        {"Alt+F3, Alt let go first",
         {{XK_Alt_L, kDown}, {XK_F3, kDown}, {XK_Alt_L, kUp}, {XK_F3, kUp}},
         {}},
        {"Alt pressed while F2 is held",
         {{XK_F2, kDown}, {XK_Alt_R, kDown}, {XK_Alt_R, kUp}, {XK_F2, kUp}},
         {}},
        {"one Alt still held",
         {{XK_Alt_L, kDown}, {XK_Alt_R, kDown}, {XK_Alt_L, kUp}, {XK_F2, kDown}, {XK_F2, kUp}},
         {}},
        {"Alt+F2 spoils only that press",
         {{XK_Alt_L, kDown},
          {XK_F2, kDown},
          {XK_Alt_L, kUp},
          {XK_F2, kUp},
          {XK_F2, kDown},
          {XK_F2, kUp}},
         {kHotKeyF2}},
    };
    for (const FilterCase& c : cases) EXPECT_EQ(Feed(c.keys), c.commands) << c.name;
}

}  // namespace
