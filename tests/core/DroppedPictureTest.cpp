/*
 * Tests ReadDroppedFiles, which turns a list of dropped paths into a DroppedPicture holding a
 * decoded image and a translated status. Each case copies a fixture into a scratch folder under a
 * chosen name, so the test controls the extension and its letter case. Refused drops are told
 * apart only by their status text. Accepted ones are compared with PNG reference pictures: exactly
 * for lossless formats, and by mean difference for lossy ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/Translate.h"
#include "core/DroppedPicture.h"
#include "base/PictureCompare.h"
#include "tests/support/PictureCorpus.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPicture.h"

namespace {

// Builds the wxArrayString that ReadDroppedFiles takes; an empty list stands for a drop with no
// file.
wxArrayString Files(std::initializer_list<wxString> paths) {
    wxArrayString files;
    for (const wxString& path : paths) files.Add(path);
    return files;
}

class DroppedPictureTest : public testing::Test {
protected:
    ScopedTempDir folder;

    // The fixture's bytes under another name, as a file manager would hand it over.
    wxString Copy(const std::string& fixture, const std::string& name) const {
        return Write(name, Fixture(fixture));
    }
    wxString Write(const std::string& name, const std::string& bytes) const {
        WriteWholeFile(folder.Path() + "/" + name, bytes);
        return folder.Path() + "/" + name;
    }
    // Drops one file with WebP accepted, as most tests here need.
    static DroppedPicture Drop(const wxString& path) {
        return ReadDroppedFiles(Files({path}), true);
    }
};

wxImage Reference(const char* fixture) {
    return wxImage(FixturePath(fixture), wxBITMAP_TYPE_PNG);
}

}  // namespace

TEST_F(DroppedPictureTest, RefusesListsAndExtensionsItCannotTake) {
    const wxString photo = Copy("photo.png", "photo.png");
    // This is the refusal that names the accepted extensions. The case where WebP is not taken
    // expects a shorter list instead.
    const wxString extensions = _("错误: 只支持拖入 png, jpeg, jpg, bmp, webp 格式");
    struct Case {
        const char* what;
        wxArrayString files;
        bool acceptWebP;
        wxString status;
    };
    // The folder-name case points at a path that does not exist. It still expects the extension
    // refusal, so only the last path component may be looked at, and that component has no
    // extension.
    const Case cases[] = {
        {"no file", Files({}), true, _("错误: 没有文件")},
        {"two files", Files({photo, photo}), true, _("错误: 请拖入单个文件")},
        {"gif", Files({Copy("photo.png", "photo.gif")}), true, extensions},
        {"no extension", Files({Copy("photo.png", "photo")}), true, extensions},
        {"point only in a folder name", Files({folder.Path() + "/pictures.png/photo"}), true,
         extensions},
        {"webp where webp is not taken", Files({Copy("photo.webp", "photo.webp")}), false,
         _("错误: 只支持拖入 png, jpeg, jpg, bmp 格式")},
    };
    for (const Case& c : cases) {
        const DroppedPicture dropped = ReadDroppedFiles(c.files, c.acceptWebP);
        EXPECT_FALSE(dropped.Accepted()) << c.what;
        EXPECT_EQ(dropped.status, c.status) << c.what;
    }
}

TEST_F(DroppedPictureTest, DecodesEveryAcceptedFormatWhateverTheCaseOfItsExtension) {
    const wxImage photo = Reference("photo.png");
    const wxImage alpha = Reference("alpha.png");
    struct Case {
        const char* fixture;
        const char* name;
        const wxImage& expected;
        // True for lossless fixtures, which must match the reference pixel for pixel; lossy ones
        // only need a mean difference under 8.
        bool exact;
    };
    const Case cases[] = {
        {"photo.png", "photo.PNG", photo, true},
        {"photo.bmp", "photo.Bmp", photo, true},
        {"photo.jpg", "PHOTO.JPG", photo, false},
        {"photo.jpg", "photo.Jpeg", photo, false},
        {"photo.webp", "photo.WEBP", photo, true},
        {"lossy.webp", "lossy.webp", photo, false},
        {"alpha.webp", "alpha.webp", alpha, true},
        {"animated.webp", "animated.webp", photo, true},  // its first frame
    };
    for (const Case& c : cases) {
        const DroppedPicture dropped = Drop(Copy(c.fixture, c.name));
        ASSERT_TRUE(dropped.Accepted()) << c.name;
        EXPECT_EQ(dropped.status, _("拖入成功")) << c.name;
        // Every fixture is the same 40 by 30 picture, so the size is checked for all cases,
        // including the first frame of the animated one.
        EXPECT_EQ(dropped.image.GetSize(), wxSize(40, 30)) << c.name;
        EXPECT_EQ(dropped.image.HasAlpha(), c.expected.HasAlpha()) << c.name;
        if (c.exact) {
            EXPECT_TRUE(SamePicture(dropped.image, c.expected)) << c.name;
        } else {
            EXPECT_LT(MeanDifference(dropped.image, c.expected), 8) << c.name;
        }
    }
}

TEST_F(DroppedPictureTest, LossyWebPKeepsItsAlphaChannel) {
    const wxImage alpha = Reference("alpha.png");
    const DroppedPicture dropped = Drop(Copy("lossy-alpha.webp", "lossy-alpha.webp"));
    ASSERT_TRUE(dropped.Accepted());
    ASSERT_TRUE(dropped.image.HasAlpha());
    // The alpha plane is compared byte for byte, 40 times 30 pixels at one byte each, so lossy
    // WebP must leave the transparency exactly as in the reference.
    EXPECT_EQ(std::memcmp(dropped.image.GetAlpha(), alpha.GetAlpha(), 40 * 30), 0);
}

TEST_F(DroppedPictureTest, RefusesEveryBrokenFileAsAnAbnormalPicture) {
    for (const CorpusFile& file : BrokenPictures()) {
        const DroppedPicture dropped = Drop(Write(file.name, file.bytes));
        EXPECT_FALSE(dropped.Accepted()) << file.name;
        EXPECT_EQ(dropped.status, _("错误: 图片异常")) << file.name;
    }
}

// A damaged file may decode, but only to the full 40 by 30 size with the success status. Otherwise
// it must get the same refusal as a broken one.
TEST_F(DroppedPictureTest, DamagedFilesDecodeToTheirSizeOrAreRefused) {
    for (const CorpusFile& file : DamagedPictures()) {
        const DroppedPicture dropped = Drop(Write(file.name, file.bytes));
        if (dropped.Accepted()) {
            EXPECT_EQ(dropped.image.GetSize(), wxSize(40, 30)) << file.name;
            EXPECT_EQ(dropped.status, _("拖入成功")) << file.name;
        } else {
            EXPECT_EQ(dropped.status, _("错误: 图片异常")) << file.name;
        }
    }
}

TEST_F(DroppedPictureTest, AFileThatIsGoneIsAnAbnormalPicture) {
    // A path that no longer exists passes the extension check and then fails as an unreadable
    // picture, not as a wrong format.
    const DroppedPicture dropped = Drop(folder.Path() + "/missing.png");
    EXPECT_FALSE(dropped.Accepted());
    EXPECT_EQ(dropped.status, _("错误: 图片异常"));
}
