/*
 * Tests WorkingDocument's single undo step. Replace loads a picture, ApplyEdit changes it and
 * keeps the previous picture for one Undo, and SamePicture compares results. Plain builds a 4x3
 * bitmap filled with one red level, so the test pictures differ only in that value.
 */
#include <gtest/gtest.h>

#include <wx/image.h>

#include "base/PictureCompare.h"
#include "core/WorkingDocument.h"

namespace {

wxBitmap Plain(unsigned char red) {
    wxImage picture(4, 3);
    picture.SetRGB(wxRect(0, 0, 4, 3), red, 0, 0);
    return wxBitmap(picture);
}

}  // namespace

TEST(WorkingDocument, AnEditCanBeUndoneOnce) {
    WorkingDocument document;
    document.Replace(Plain(10));
    EXPECT_FALSE(document.CanUndo());
    ASSERT_TRUE(document.ApplyEdit(Plain(20)));
    EXPECT_TRUE(SamePicture(document.Image(), Plain(20)));
    EXPECT_TRUE(SamePicture(document.UndoImage(), Plain(10)));
    ASSERT_TRUE(document.Undo());
    EXPECT_TRUE(SamePicture(document.Image(), Plain(10)));
    EXPECT_FALSE(document.CanUndo());
    // A second Undo finds no step, returns false and leaves the picture unchanged.
    EXPECT_FALSE(document.Undo());
    EXPECT_TRUE(SamePicture(document.Image(), Plain(10)));
}

TEST(WorkingDocument, AnEditThatChangesNothingLeavesNoUndoStep) {
    WorkingDocument document;
    document.Replace(Plain(10));
    // The same pixels as the current picture: ApplyEdit returns false and records no undo step.
    EXPECT_FALSE(document.ApplyEdit(Plain(10)));
    EXPECT_FALSE(document.CanUndo());
}

// A capture, paste or drop after an edit replaces the picture but keeps the edit's undo step.
TEST(WorkingDocument, ANewPictureKeepsTheUndoStep) {
    WorkingDocument document;
    document.Replace(Plain(10));
    document.ApplyEdit(Plain(20));
    document.Replace(Plain(30));
    // The undo step still holds the picture from before the edit, not the one Replace discarded.
    EXPECT_TRUE(SamePicture(document.UndoImage(), Plain(10)));
    ASSERT_TRUE(document.Undo());
    EXPECT_TRUE(SamePicture(document.Image(), Plain(10)));
}
