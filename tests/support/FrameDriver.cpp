/*
 * Test helpers for the main window: they build it on plain settings, make a pattern picture, show
 * a picture pixel for pixel in a borderless window, drive the frame by sending button, menu and
 * key events straight to its handlers, and compare images pixel by pixel. The driver's constructor
 * waits until the frame is on screen and its destructor closes it, so each test gets a frame of
 * its own. Most driver actions pump events afterwards, so that effects a handler queues have run
 * before the test checks them.
 */
#include "tests/support/FrameDriver.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "app/PictaroApp.h"
#include "frame/PictaroFrame.h"
#include "platform/WindowPlacement.h"
#include "tests/support/GuiWait.h"
#include "tests/support/X11Windows.h"

// Built on the application's own Config, so it sees whatever UsePlainSettings set before it; the
// frame is not shown here.
PictaroFrame* NewMainWindow() {
    return new PictaroFrame(wxGetApp().Config(), {}, nullptr, wxID_ANY, "Pictaro", wxDefaultPosition,
                            wxSize(510, 460));
}

void UsePlainSettings() {
    Settings& settings = wxGetApp().Config().GetSettings();
    settings.UseClipboard.Set(false);
    settings.UseHotKey.Set(false);
    settings.ExportWhenCrop.Set(false);
    settings.CropMode.Set(0);
}

wxImage PatternImage(int width, int height) {
    wxImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The channels use different formulas, so neighbouring pixels and rows differ; e.g.
            // pixel (2,3) is (17,21,6).
            image.SetRGB(x, y, (x * 7 + y) % 256, (y * 5 + x * 3) % 256, (x * y) % 251);
        }
    }
    return image;
}

namespace {

// Screen pixels in the toolkit's units.
double DisplayScale() { return wxDisplay(0u).GetScaleFactor(); }

// Rounds each coordinate to the nearest integer after scaling; called with 1/scale, it turns
// screen pixels into toolkit units.
wxPoint Scaled(const wxPoint& point, double scale) {
    return wxPoint(wxRound(point.x * scale), wxRound(point.y * scale));
}

wxSize Scaled(const wxSize& size, double scale) {
    return wxSize(wxRound(size.x * scale), wxRound(size.y * scale));
}

}  // namespace

// Position and size are divided by the display scale; e.g. with scale 2, a 100x80 picture at
// (300,200) asks for a 50x40 window at (150,100).
PictureWindow::PictureWindow(const wxImage& picture, const wxPoint& position)
    : wxFrame(nullptr, wxID_ANY, "test picture", Scaled(position, 1 / DisplayScale()),
              Scaled(picture.GetSize(), 1 / DisplayScale()), wxBORDER_NONE | wxFRAME_NO_TASKBAR),
      m_picture(picture) {
    // A bitmap of the display's scale is drawn one pixel to one screen pixel.
    const double scale = DisplayScale();
    m_picture.SetScaleFactor(scale);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        dc.DrawBitmap(m_picture, 0, 0);
    });
    Show();
    // Without a window manager GTK settles the size only once the window is mapped.
    const wxRect units(Scaled(position, 1 / scale), Scaled(picture.GetSize(), 1 / scale));
    SetSize(units);
    // Waits until the client area has the requested size in units; the result is not checked, so
    // construction goes on after the time-out.
    WaitFor([this, units] { return GetClientSize() == units.GetSize(); });
    // GTK paints on its own frame clock; the test starts once the screen really shows it. The
    // window manager may still restack or focus it just after, which uncovers it black until
    // it repaints: it must show the picture again after a moment.
    const auto shown = [&] {
        // Each try reads the position the window actually got and scales it back to screen pixels,
        // so ScreenRect holds the last place checked.
        m_screenRect = wxRect(Scaled(PlacedPosition(*this), scale), picture.GetSize());
        return SamePixels(ScreenPixels(m_screenRect), picture);
    };
    WaitFor(shown);
    PumpEvents(200);
    WaitFor(shown);
}

// Shows the frame, waits until it is shown on screen, then lets its first events run.
FrameDriver::FrameDriver()
    : m_frame(NewMainWindow()) {
    m_frame->Show();
    WaitFor([this] { return m_frame->IsShownOnScreen(); });
    PumpEvents(100);
}

// Close(true) closes without asking; the pumping lets the events the close queues run before the
// next test starts.
FrameDriver::~FrameDriver() {
    m_frame->Close(true);
    PumpEvents(50);
}

wxButton* FrameDriver::Button(const char* name) const {
    // Searches the frame's children by window name; null when the window is missing or is not a
    // button, which Click reports.
    return dynamic_cast<wxButton*>(wxWindow::FindWindowByName(name, m_frame));
}

void FrameDriver::Click(const char* name) {
    wxButton* button = Button(name);
    ASSERT_NE(button, nullptr) << name;
    // The event a click would send goes straight to the button, so its handlers run now, with no
    // pointer or focus involved.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    PumpEvents(20);
}

void FrameDriver::ChooseEditItem(const char* text) {
    ChooseMenuItem("编辑", text);
}

void FrameDriver::ChooseMenuItem(const char* menu, const char* text) {
    wxMenuBar* bar = m_frame->GetMenuBar();
    // Both texts are converted from UTF-8, so untranslated labels in any script match.
    const int id = bar->FindMenuItem(wxString::FromUTF8(menu), wxString::FromUTF8(text));
    ASSERT_NE(id, wxNOT_FOUND) << text;
    // Unlike the other actions, no events are pumped afterwards, so effects the handler queues run
    // only at the caller's next wait.
    wxCommandEvent choose(wxEVT_MENU, id);
    m_frame->ProcessWindowEvent(choose);
}

wxMenuItem* FrameDriver::MenuItem(const char* menu, const char* text) {
    wxMenuBar* bar = m_frame->GetMenuBar();
    // UpdateMenus runs the update-UI handlers first, so the item's enabled and checked state match
    // the frame's current state.
    bar->UpdateMenus();
    const int id = bar->FindMenuItem(wxString::FromUTF8(menu), wxString::FromUTF8(text));
    EXPECT_NE(id, wxNOT_FOUND) << text;
    return bar->FindItem(id);
}

void FrameDriver::PressKey(int keyCode, bool control) {
    // A char-hook event reaches the frame before any focused control handles the key, so the
    // frame's shortcuts see it whatever has focus.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.SetControlDown(control);
    key.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(key);
    // Some keys act once the key's own handling is over.
    PumpEvents(50);
}

wxString FrameDriver::StatusText() const { return m_frame->GetStatusBar()->GetStatusText(); }

::testing::AssertionResult SamePixels(const wxImage& actual, const wxImage& expected) {
    // An image that is not valid fails before the sizes are compared.
    if (!actual.IsOk()) return ::testing::AssertionFailure() << "no picture";
    if (actual.GetSize() != expected.GetSize()) {
        return ::testing::AssertionFailure() << "size " << actual.GetWidth() << "x"
                                             << actual.GetHeight() << " instead of "
                                             << expected.GetWidth() << "x" << expected.GetHeight();
    }
    // Stops at the first pixel that differs, in row order, and reports its actual colour; alpha is
    // not compared.
    for (int y = 0; y < expected.GetHeight(); ++y) {
        for (int x = 0; x < expected.GetWidth(); ++x) {
            if (actual.GetRed(x, y) != expected.GetRed(x, y) ||
                actual.GetGreen(x, y) != expected.GetGreen(x, y) ||
                actual.GetBlue(x, y) != expected.GetBlue(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << int(actual.GetRed(x, y)) << ","
                       << int(actual.GetGreen(x, y)) << "," << int(actual.GetBlue(x, y));
            }
        }
    }
    return ::testing::AssertionSuccess();
}
