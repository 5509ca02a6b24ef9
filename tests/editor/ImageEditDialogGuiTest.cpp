/*
 * Drives the picture editor dialog opened without blocking, by sending it radio, button, slider
 * and mouse events by hand and reading back its crop box, zoom, picked colours, status line and
 * picture. Open has to come first in each test, since every helper looks up children of the dialog
 * it creates, and TearDown destroys it. The test picture encodes each pixel's position in its
 * colour, so a cut, or a pan followed by framing, can be checked by reading a single pixel. The
 * selection passed to Open sets the shape of the crop and zoom boxes, and an empty one leaves only
 * viewing.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/PictaroApp.h"
#include "base/Translate.h"
#include "editor/ImageEditDialog.h"
#include "widgets/PicturePanel.h"
#include "base/PictureCompare.h"
#include "tests/support/GuiWait.h"

namespace {

// A picture whose pixels tell their position: red = x, green = y.
wxImage PositionPicture(int width, int height) {
    // Red repeats every 256 columns and green every 256 rows, so pixel (58, 44) of a small picture
    // reads red 58 and green 44.
    wxImage picture(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.SetRGB(x, y, x % 256, y % 256, 50);
    }
    return picture;
}

// The editor as the main window runs it, opened without blocking so the test can drive it.
class EditorTest : public testing::Test {
protected:
    ImageEditDialog* dialog = nullptr;

    void Open(const wxImage& picture, const SelectionRect& box) {
        dialog =
            new ImageEditDialog(wxGetApp().Config().GetAddresses().imageEditHelp, nullptr, wxID_ANY, _("查看"), wxDefaultPosition, wxSize(510, 460));
        dialog->SetImage(wxBitmap(picture));
        dialog->SetSelection(box);
        dialog->Show();
        // Waits until the dialog has written its first status text and the picture panel holds a
        // valid picture, so tests start after setup has settled.
        ASSERT_TRUE(WaitFor([&] { return !Status().empty() && Area()->Picture().IsOk(); }));
    }

    void TearDown() override {
        // Destroy on a top-level window is deferred until idle time, so the pumped events let the
        // dialog be deleted before the next test starts.
        if (dialog) dialog->Destroy();
        PumpEvents(20);
    }

    template <typename T = wxWindow>
    T* Child(const char* name) const {
        T* child = dynamic_cast<T*>(dialog->FindWindow(name));
        // A missing or differently typed child records a failure with its name, while the helper
        // still returns the null pointer.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    PicturePanel* Area() const { return Child<PicturePanel>("image_area"); }
    wxString Status() const { return Child<wxTextCtrl>("status_line")->GetValue(); }

    void Choose(const char* mode) {
        auto* button = Child<wxRadioButton>(mode);
        // SetValue does not send any event, so the radio event is built and sent by hand for the
        // dialog's handler to switch mode.
        button->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
        event.SetEventObject(button);
        event.SetInt(1);
        button->ProcessWindowEvent(event);
    }

    void Mouse(wxWindow* target, wxEventType type, const wxPoint& at, bool left = false,
               int rotation = 0, bool ctrl = false) {
        wxMouseEvent event(type);
        event.SetEventObject(target);
        event.SetPosition(at);
        event.m_leftDown = left;
        event.m_wheelRotation = rotation;
        // With a delta of 120, each rotation of plus or minus 120 counts as exactly one wheel
        // notch.
        event.m_wheelDelta = 120;
        event.SetControlDown(ctrl);
        target->ProcessWindowEvent(event);
    }

    // Press, one move and release on the picture area make a single drag whose whole offset is to
    // minus from.
    void Drag(const wxPoint& from, const wxPoint& to) {
        Mouse(Area(), wxEVT_LEFT_DOWN, from, true);
        Mouse(Area(), wxEVT_MOTION, to, true);
        Mouse(Area(), wxEVT_LEFT_UP, to);
    }

    void Wheel(int notches, bool ctrl = false) {
        // The sign of notches picks the direction and its size the count of separate one-notch
        // events; ctrl goes with each one.
        for (int i = 0; i < std::abs(notches); ++i) {
            Mouse(Area(), wxEVT_MOUSEWHEEL, {5, 5}, false, notches > 0 ? 120 : -120, ctrl);
        }
    }

    void Confirm() {
        auto* button = Child<wxButton>("confirm");
        // A disabled confirm button stops the calling test here instead of sending the click.
        ASSERT_TRUE(button->IsEnabled());
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    bool StatusIsRed() const {
        // This light red is the background the status line takes for an error.
        return Child<wxTextCtrl>("status_line")->GetBackgroundColour() == wxColour(255, 127, 127);
    }
};

}  // namespace

TEST_F(EditorTest, CropSlidesAlongTheLongSideAndConfirmCutsIt) {
    const wxImage picture = PositionPicture(300, 100);
    // A 1 by 1 selection gives a square crop box that fills the picture's short side: 100 by 100
    // on a 300 by 100 picture.
    Open(picture, {0, 0, 1, 1});
    EXPECT_EQ(Area()->GetSize(), wxSize(300, 100));
    EXPECT_FALSE(Child<wxButton>("confirm")->IsEnabled());

    Choose("mode_crop");
    EXPECT_EQ(dialog->CropRect(), wxRect(0, 0, 100, 100));
    // The drag moves the box by 990 and 390, and it is clamped inside the picture at x = 300 - 100
    // = 200 and y = 0.
    Drag({10, 10}, {1000, 400});
    EXPECT_EQ(dialog->CropRect(), wxRect(200, 0, 100, 100));
    EXPECT_EQ(Status(), wxString::Format(_("坐标 (%d, %d) 长宽 (%d, %d)"), 200, 0, 100, 100));
    Drag({250, 50}, {-500, 50});
    EXPECT_EQ(dialog->CropRect(), wxRect(0, 0, 100, 100));
    // This leaves the box at x = 50, and the picture stays untouched until Confirm.
    Drag({50, 50}, {100, 50});
    EXPECT_TRUE(SamePicture(dialog->GetImage(), wxBitmap(picture))) << "changed before Confirm";

    Confirm();
    const wxImage cut = dialog->GetImage().ConvertToImage();
    ASSERT_EQ(cut.GetSize(), wxSize(100, 100));
    // The cut starts at column 50, and red equals x, so its first pixel reads 50.
    EXPECT_EQ(cut.GetRed(0, 0), 50);
    EXPECT_EQ(dialog->CurrentMode(), ImageEditDialog::kView);
    EXPECT_FALSE(Child<wxButton>("confirm")->IsEnabled());
    EXPECT_EQ(Status(), _("已更新图片"));
    EXPECT_FALSE(StatusIsRed());
}

TEST_F(EditorTest, CropLongerThanThePictureIsRefused) {
    const wxImage picture = PositionPicture(300, 100);
    // A 4 by 1 selection makes the box 400 wide on a 300-wide picture, which Confirm then refuses.
    Open(picture, {0, 0, 4, 1});
    Choose("mode_crop");
    EXPECT_EQ(dialog->CropRect(), wxRect(0, 0, 400, 100));
    Confirm();
    EXPECT_EQ(Status(), _("错误: 未知异常"));
    EXPECT_TRUE(StatusIsRed());
    EXPECT_TRUE(SamePicture(dialog->GetImage(), wxBitmap(picture)));
    // Changing mode clears the error colour from the status line.
    Choose("mode_view");
    EXPECT_FALSE(StatusIsRed());
}

TEST_F(EditorTest, ZoomStepsStopAtTheFloorAndConfirmFramesTheBox) {
    const wxImage picture = PositionPicture(120, 90);
    Open(picture, {0, 0, 64, 48});
    Choose("mode_zoom");
    EXPECT_EQ(Area()->GetSize(), wxSize(64, 48));

    // From 100%, each plain notch lowers the zoom by 0.01, so 79 notches reach 0.21, one more
    // reaches the floor at 0.20, and the next changes nothing.
    Wheel(-79);
    EXPECT_FLOAT_EQ(dialog->Zoom(), 0.21f);
    Wheel(-1);
    EXPECT_FLOAT_EQ(dialog->Zoom(), 0.20f);
    Wheel(-1);
    EXPECT_FLOAT_EQ(dialog->Zoom(), 0.20f);
    EXPECT_EQ(Status(), wxString::Format(_("固定长宽 (%d, %d) 缩放比例 %d%%"), 64, 48, 20));
    // Each notch with ctrl raises the zoom by 0.1, so 8 of them take 0.20 back to 1.0.
    Wheel(8, true);
    EXPECT_FLOAT_EQ(dialog->Zoom(), 1.0f);

    // Panning by 5 and 3 moves the picture's origin to (5, 3) inside the 64 by 48 frame.
    Drag({10, 10}, {15, 13});
    Confirm();
    const wxImage framed = dialog->GetImage().ConvertToImage();
    ASSERT_EQ(framed.GetSize(), wxSize(64, 48));
    ASSERT_TRUE(framed.HasAlpha());
    EXPECT_EQ(framed.GetAlpha(4, 3), 0);  // uncovered by the panned picture
    EXPECT_EQ(framed.GetAlpha(5, 3), 255);
    EXPECT_EQ(framed.GetRed(5, 3), 0);
    // Frame pixel (63, 47) shows picture pixel (58, 44), which reads red 58 and green 44.
    EXPECT_EQ(framed.GetRed(63, 47), 58);
    EXPECT_EQ(framed.GetGreen(63, 47), 44);
}

TEST_F(EditorTest, PickedColourGoesTransparentWithinTheOffset) {
    wxImage picture(64, 64, false);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) picture.SetRGB(x, y, 100, 100, 100);
    }
    // These two pixels differ from the grey by 10 in red and green, and by 11 in red only.
    picture.SetRGB(60, 60, 110, 90, 100);
    picture.SetRGB(61, 60, 111, 100, 100);
    Open(picture, {0, 0, 16, 16});
    Choose("mode_alpha");
    EXPECT_TRUE(Child("colour_square")->IsShownOnScreen());

    // Releasing on the colour square starts picking, shown by a cursor set on the picture area.
    Mouse(Child("colour_square"), wxEVT_LEFT_UP, {5, 5});
    EXPECT_TRUE(Area()->GetCursor().IsOk());
    // Clicking the area at (15, 15) picks that grey pixel and removes the picking cursor.
    Mouse(Area(), wxEVT_LEFT_DOWN, {15, 15}, true);
    Mouse(Area(), wxEVT_LEFT_UP, {15, 15});
    EXPECT_FALSE(Area()->GetCursor().IsOk());
    ASSERT_EQ(dialog->PickedColours(), (std::vector<Rgb>{{100, 100, 100}}));
    auto* square = Child<PicturePanel>("colour_square");
    EXPECT_TRUE(WaitFor([&] { return square->Picture().IsOk(); }));

    auto* slider = Child<wxSlider>("offset");
    // The slider's value is set without an event, so the event is sent by hand for the dialog to
    // update its offset text.
    slider->SetValue(10);
    wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
    moved.SetEventObject(slider);
    moved.SetInt(10);
    slider->ProcessWindowEvent(moved);
    EXPECT_EQ(Child<wxStaticText>("offset_text")->GetLabel(), "10%");

    Confirm();
    const wxImage result = dialog->GetImage().ConvertToImage();
    ASSERT_TRUE(result.HasAlpha());
    EXPECT_EQ(result.GetAlpha(0, 0), 0);
    // At offset 10, a pixel 10 away in each channel turns transparent, while one 11 away in red
    // stays opaque.
    EXPECT_EQ(result.GetAlpha(60, 60), 0);
    EXPECT_EQ(result.GetAlpha(61, 60), 255);
    // After Confirm the colour square is hidden again.
    EXPECT_FALSE(Child("colour_square")->IsShownOnScreen());
}

TEST_F(EditorTest, EmptySelectionOnlyShowsThePicture) {
    Open(PositionPicture(40, 30), {0, 0, 0, 0});
    EXPECT_FALSE(Child("mode_crop")->IsShownOnScreen());
    EXPECT_FALSE(Child("confirm")->IsShownOnScreen());
    EXPECT_EQ(Status(), wxString::Format(_("长宽 (%d, %d)"), 40, 30));
    EXPECT_EQ(Area()->GetSize(), wxSize(40, 30));
    // The dialog keeps at least its 510-pixel width even for a 40 by 30 picture.
    EXPECT_GE(dialog->GetSize().x, 510);
}
