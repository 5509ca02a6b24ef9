#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/frame.h>

#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/X11Windows.h"

// The test desktops are what the tests on them take them for.

namespace {

// A plain window of the test's own, found on the screen by its title.
class ShownFrame {
public:
    explicit ShownFrame(const wxString& title)
        : m_frame(new wxFrame(nullptr, wxID_ANY, title, wxPoint(200, 150), wxSize(300, 200))) {
        m_frame->Show();
    }
    ~ShownFrame() {
        if (m_frame) m_frame->Destroy();
        PumpEvents(50);
    }
    wxFrame* Frame() { return m_frame; }
    void Forget() { m_frame = nullptr; }

    ShownWindow OnScreen(const std::string& title) const {
        ShownWindow found;
        WaitFor([&] {
            for (const ShownWindow& window : ShownWindowsOf(getpid())) {
                if (window.title == title) found = window;
            }
            return found.id != 0;
        });
        return found;
    }

private:
    wxFrame* m_frame;
};

}  // namespace

TEST(StandardDesktop, TheWindowManagerFramesWindowsAndClosesThemByRequest) {
    SKIP_UNLESS_DESKTOP("standard");
    ShownFrame shown("managed window");
    const ShownWindow window = shown.OnScreen("managed window");
    ASSERT_NE(window.id, 0u);
    // The client sits inside openbox's frame, below its title bar.
    EXPECT_GT(window.rect.y, 0);

    bool closeAsked = false;
    shown.Frame()->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        closeAsked = true;
        event.Skip();
    });
    ASSERT_TRUE(RequestClose(window.id));
    EXPECT_TRUE(WaitFor([&] { return closeAsked; }));
    shown.Forget();  // the default close handler destroys it
    EXPECT_TRUE(WaitFor([] { return ShownWindowsOf(getpid()).empty(); }));
}

TEST(HiDpiDesktop, TheScreenHasTwiceAsManyPixelsAsTheToolkitCounts) {
    SKIP_UNLESS_DESKTOP("hidpi");
    EXPECT_EQ(MonitorRects(), std::vector<wxRect>{wxRect(0, 0, 3840, 2160)});
    EXPECT_TRUE(ScreenPixels(wxRect(0, 0, 3840, 2160)).IsOk());
    ShownFrame shown("scaled window");
    EXPECT_DOUBLE_EQ(shown.Frame()->GetContentScaleFactor(), 2.0);
    // Each unit of the toolkit is two pixels on the screen (once the window manager's frame has
    // settled the client size).
    wxSize onScreen;
    EXPECT_TRUE(WaitFor([&] {
        onScreen = shown.OnScreen("scaled window").rect.GetSize();
        return onScreen == shown.Frame()->GetClientSize() * 2;
    })) << onScreen.x
        << "x" << onScreen.y;

    // The tests' pictures still land pixel for pixel (at even positions: a window can only be
    // placed in the toolkit's units).
    const wxImage picture = PatternImage(121, 81);
    auto* window = new PictureWindow(picture, wxPoint(1000, 600));
    EXPECT_TRUE(window->ScreenRect() == wxRect(1000, 600, 121, 81));
    EXPECT_TRUE(SamePixels(ScreenPixels(window->ScreenRect()), picture));
    window->Destroy();
}

TEST(DualMonitorDesktop, TwoMonitorsStandSideBySide) {
    SKIP_UNLESS_DESKTOP("dual");
    const std::vector<wxRect> expected = {wxRect(0, 0, 1920, 1080), wxRect(1920, 0, 1920, 1080)};
    EXPECT_EQ(MonitorRects(), expected);
    EXPECT_TRUE(ScreenPixels(wxRect(0, 0, 3840, 1080)).IsOk());
}

TEST(CompositedDesktop, TheToolkitSeesTheCompositor) {
    SKIP_UNLESS_DESKTOP("composited");
    EXPECT_TRUE(CompositorRuns());
    ShownFrame shown("composited window");
    EXPECT_TRUE(WaitFor([&] { return shown.Frame()->CanSetTransparent(); }));
}
