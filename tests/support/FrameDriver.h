#pragma once

#include <string>

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>

class PictaroFrame;
class wxButton;
class wxMenuItem;

// A picture with a different colour in nearly every pixel, so a shifted or scaled copy shows.
wxImage PatternImage(int width, int height);

// A borderless window of the test's own that shows a picture at an exact screen position, one
// picture pixel on each screen pixel also where the toolkit scales its units (HiDPI).
class PictureWindow : public wxFrame {
public:
    // The position is in screen pixels.
    PictureWindow(const wxImage& picture, const wxPoint& position);

    // Where the picture is, in screen pixels.
    wxRect ScreenRect() const { return m_screenRect; }

private:
    wxBitmap m_picture;
    wxRect m_screenRect;
};

// The main window as the application makes it, on the test run's settings.
PictaroFrame* NewMainWindow();

// The test run's settings with every switch that would get in a test's way off: no clipboard
// copies, no global keys, no export after a crop, square mode.
void UsePlainSettings();

// Drives the main window the way its controls do.
class FrameDriver {
public:
    FrameDriver();
    ~FrameDriver();

    PictaroFrame& Frame() { return *m_frame; }
    wxButton* Button(const char* name) const;
    void Click(const char* name);
    // Chooses an item of the Edit menu by its (untranslated) text.
    void ChooseEditItem(const char* text);
    // Chooses an item by the (untranslated) texts of its menu and of itself.
    void ChooseMenuItem(const char* menu, const char* text);
    // The item as the menu shows it once it has asked who enables it.
    wxMenuItem* MenuItem(const char* menu, const char* text);
    void PressKey(int keyCode, bool control = false);
    wxString StatusText() const;

private:
    PictaroFrame* m_frame;
};

// True when both images have the same size and the same colour in every pixel.
::testing::AssertionResult SamePixels(const wxImage& actual, const wxImage& expected);
