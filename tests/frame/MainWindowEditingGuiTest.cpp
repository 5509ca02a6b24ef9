/*
 * Drives the main window's picture editor through its real modal loop and checks what a confirmed
 * or an abandoned edit leaves behind. EditorSession hooks every modal dialog while it lives: the
 * image editor is let through, and once its loop runs a queued callback does the test's work and
 * ends it with OK, while any other dialog gets cancel without being shown. Each test starts from a
 * blank 300 by 100 picture, double-clicks the preview to open the editor, then inspects the
 * working image, the undo image and the Undo menu item.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>

#include <functional>

#include "base/Translate.h"
#include "frame/PictaroFrame.h"
#include "widgets/PicturePanel.h"
#include "editor/ImageEditDialog.h"
#include "base/PictureCompare.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"

namespace {

// Lets the editor open for real and works it once its modal loop runs, as the user would.
class EditorSession : public wxModalDialogHook {
public:
    explicit EditorSession(std::function<void(ImageEditDialog*)> work) : m_work(std::move(work)) {
        Register();
    }
    ~EditorSession() override { Unregister(); }
    bool opened = false;

protected:
    // Returning wxID_NONE lets the editor show and run its loop; CallAfter queues the work so it
    // runs inside that loop, after ShowModal has started.
    int Enter(wxDialog* dialog) override {
        auto* editor = dynamic_cast<ImageEditDialog*>(dialog);
        if (!editor) return wxID_CANCEL;
        opened = true;
        editor->CallAfter([this, editor] {
            m_work(editor);
            // The dialog ends with OK even when the work clicked nothing, so whether an edit is
            // kept depends on the confirm click alone.
            editor->EndModal(wxID_OK);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(ImageEditDialog*)> m_work;
};

void Click(wxWindow* window, wxEventType type) {
    wxCommandEvent event(type, window->GetId());
    event.SetEventObject(window);
    event.SetInt(1);
    window->ProcessWindowEvent(event);
}

void CropAndConfirm(ImageEditDialog* editor) {
    auto* crop = dynamic_cast<wxRadioButton*>(editor->FindWindow("mode_crop"));
    // The value is set by hand because a synthetic event does not change the radio button's state.
    crop->SetValue(true);
    Click(crop, wxEVT_RADIOBUTTON);
    Click(editor->FindWindow("confirm"), wxEVT_BUTTON);
}

class MainWindowEditingTest : public testing::Test {
protected:
    PictaroFrame* frame = nullptr;
    const wxBitmap original{wxImage(300, 100, true)};

    void SetUp() override {
        frame = NewMainWindow();
        frame->Show();
        frame->AcceptNewPicture(original);
        frame->SetSelection({0, 0, 1, 1});
    }
    void TearDown() override {
        frame->Destroy();
        PumpEvents(20);
    }

    void DoubleClickPreview() {
        wxMouseEvent event(wxEVT_LEFT_DCLICK);
        event.SetEventObject(frame->Preview());
        frame->Preview()->ProcessWindowEvent(event);
    }

    int UndoItem() const { return frame->GetMenuBar()->FindMenuItem(_("编辑"), _("撤销")); }

    void Undo() {
        wxCommandEvent event(wxEVT_MENU, UndoItem());
        frame->ProcessWindowEvent(event);
    }
};

}  // namespace

TEST_F(MainWindowEditingTest, ConfirmedEditIsKeptAndUndoBringsTheOldPictureBack) {
    EditorSession session(&CropAndConfirm);
    DoubleClickPreview();
    ASSERT_TRUE(session.opened);
    EXPECT_EQ(frame->WorkingImage().GetSize(), wxSize(100, 100));
    EXPECT_TRUE(SamePicture(frame->UndoImage(), original));
    ASSERT_NE(UndoItem(), wxNOT_FOUND);
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(UndoItem()));
    Undo();
    EXPECT_TRUE(SamePicture(frame->WorkingImage(), original));
}

TEST_F(MainWindowEditingTest, ClosingWithoutConfirmChangesNothing) {
    EditorSession session([](ImageEditDialog*) {});
    DoubleClickPreview();
    ASSERT_TRUE(session.opened);
    EXPECT_TRUE(SamePicture(frame->WorkingImage(), original));
    // With no confirmed edit no undo picture is stored, so the bitmap is invalid.
    EXPECT_FALSE(frame->UndoImage().IsOk());
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(UndoItem()));
}
