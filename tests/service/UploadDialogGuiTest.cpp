/*
 * Drives the upload dialog against a local test web server and checks what it shows, which files
 * it writes and the exact multipart request it sends. The fixture opens one dialog at a time with
 * a picture and presses controls by name. It waits on IsUploading, so each upload finishes before
 * its outcome is checked. Expected bodies are rebuilt with BuildUploadBody from a form that
 * mirrors the dialog's defaults, using the picture bytes read back from the files the upload
 * wrote. Screen captures check the status colour and what the preview paints.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <string>

#include "app/PictaroApp.h"
#include "base/MultipartBody.h"
#include "base/Translate.h"
#include "base/VersionText.h"
#include "platform/ScreenCapture.h"
#include "service/UploadDialog.h"
#include "tests/support/DialogControls.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/ScreenColours.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPicture.h"
#include "tests/support/TestWebServer.h"
#include "widgets/DialogPlacement.h"
#include "widgets/PicturePanel.h"
#include "widgets/StatusColour.h"

namespace {

const char kUpload[] = "/api/anonymousUploadImage";
// The reply is a URL whose ret value gives the outcome; ret=0 leads to the success message.
const char kThanks[] = "http://gallery.test/?ret=0";
// Each of &, # , space and % needs escaping in a URL or form, and the fragment b#c of this text is
// searched for in the written pictures.
const char kPassword[] = "a&b#c d%";

class UploadDialogTest : public testing::Test {
protected:
    // Every test shares the running application's configuration, so TearDown must undo each
    // account setting a test changes.
    PictaroConfig& config = wxGetApp().Config();
    Settings& settings = config.GetSettings();
    const ProgramPaths& paths = config.GetPaths();
    TestWebServer server;
    ScopedEnv ca{"PICTARO_CA_FILE", nullptr};
    UploadDialog* dialog = nullptr;

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        // Names the test server's CA file before any dialog is opened, for use with the server's
        // https address.
        setenv("PICTARO_CA_FILE", server.CaFile().c_str(), 1);
        settings.Registered.Set(false);
        // Pictures left behind by an earlier test would otherwise spoil the checks that no file is
        // written.
        RemoveUploadFiles();
    }

    void TearDown() override {
        // The dialog is destroyed first, before the settings it reads are reset.
        Close();
        settings.Registered.Set(false);
        settings.Name.Set(wxString());
        settings.Email.Set(wxString());
        // A kept password is cleared only if one is set, and the stored secret entry is then
        // removed as well.
        if (!config.Password().empty()) config.KeepPassword(wxString());
        SecretStore().Delete(config.SecretService("ah01"));
    }

    void RemoveUploadFiles() const {
        for (const wxString& file : {paths.UploadPngFile(), paths.UploadJpegFile()}) {
            if (wxFileExists(file)) wxRemoveFile(file);
        }
    }

    BaseAddress Address(bool secure) const {
        // The test server's addresses are expected to parse, so the result is dereferenced without
        // a check.
        return *ParseBaseAddress(secure ? server.HttpsAddress() : server.HttpAddress());
    }

    void Open(const BaseAddress& service, const wxBitmap& picture) {
        // Creates the dialog with no parent, at a fixed position and at the main window's size.
        dialog = new UploadDialog(config, service, nullptr, wxID_ANY, _("上传分享"),
                                  wxPoint(100, 100), kMainWindowSize);
        ShowWith(picture);
    }

    // As the main window does before each showing.
    void ShowWith(const wxBitmap& picture) {
        // Hiding first makes every call a new showing, which the second test relies on to see the
        // texts cleared.
        dialog->Hide();
        dialog->SetBitmap(picture);
        dialog->Show();
        ASSERT_TRUE(WaitFor([this] { return dialog->IsShownOnScreen(); }));
        PumpEvents(100);
    }

    void Close() {
        // Destroy on a top-level window finishes at idle time, so events are pumped to let the
        // deletion happen.
        if (dialog) dialog->Destroy();
        dialog = nullptr;
        PumpEvents(20);
    }

    template <typename T = wxWindow>
    T* Child(const char* name) const {
        return ControlOf<T>(dialog, name);
    }
    void Press(const char* name) { PressButton(dialog, name); }
    wxString Status() const { return Child<wxStaticText>("status_line")->GetLabel(); }

    bool Upload() {
        Press("upload");
        // Returns false if the wait times out while the upload is still running.
        return WaitFor([this] { return !dialog->IsUploading(); });
    }

    // The form as the dialog starts, for a picture of that size, from the anonymous user; the
    // pictures are the files the upload wrote.
    UploadForm DefaultForm(int width, int height) const {
        UploadForm form;
        form.appVersion = kPictaroVersion;
        form.clientName = settings.OsDescription.Read();
        form.width = width;
        form.height = height;
        // Category 6 is the dialog's starting choice, as the cat part checked in the first test
        // confirms.
        form.categoryIndex = 6;
        form.randomName = settings.RandomName.Read();
        // Reading the written files back makes the expected body carry exactly the bytes the
        // dialog encoded.
        form.pngBytes = ReadWholeFile(paths.UploadPngFile().ToStdString());
        form.jpegBytes = ReadWholeFile(paths.UploadJpegFile().ToStdString());
        return form;
    }

    static std::string PartNamed(const RecordedRequest& request, const char* name) {
        for (const RecordedPart& part : request.parts) {
            if (part.name == name) return part.data;
        }
        // A distinct marker, so a missing part fails the comparison instead of matching an empty
        // value.
        return "(absent)";
    }
};

// The same pixels, but for the few at each corner that the area's rounded border covers.
::testing::AssertionResult SameBesideCorners(const wxImage& actual, const wxImage& expected) {
    const int corner = 8;
    const int w = expected.GetWidth();
    const int h = expected.GetHeight();
    // Checked first so GetSubImage is never asked for a band outside the captured image.
    if (actual.GetSize() != expected.GetSize()) return ::testing::AssertionFailure() << "size";
    // Together the two bands cover everything but the four 8x8 corner squares. For 256x256 they
    // are columns 8 to 247 at full height and rows 8 to 247 at full width.
    for (const wxRect& band :
         {wxRect(corner, 0, w - 2 * corner, h), wxRect(0, corner, w, h - 2 * corner)}) {
        const auto same = SamePixels(actual.GetSubImage(band), expected.GetSubImage(band));
        if (!same) return same;
    }
    return ::testing::AssertionSuccess();
}

wxImage Decode(const std::string& path, wxBitmapType type) {
    wxImage image;
    // If loading fails the image stays invalid, and the comparisons that follow fail.
    image.LoadFile(wxString::FromUTF8(path), type);
    return image;
}

}  // namespace

TEST_F(UploadDialogTest, EachAcceptedSizeIsSentByteForByteAsTheServiceReadsIt) {
    server.SetRoute(kUpload, {200, kThanks});
    const wxSize sizes[] = {{256, 256}, {512, 512}, {640, 360}, {320, 180}};
    for (const wxSize& size : sizes) {
        // Sizes 512 and 320 go over https while 256 and 640 go over http, so each scheme gets one
        // square picture and one wide picture.
        const bool secure = size.x == 512 || size.x == 320;
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        const wxImage picture = TestPicture(size.x, size.y, false);
        Open(Address(secure), wxBitmap(picture));
        Press("upload");
        // Read right after the press, before events run. The start message and the disabled button
        // show the upload is under way.
        EXPECT_EQ(Status(), _("开始上传"));
        EXPECT_FALSE(Child("upload")->IsEnabled());
        ASSERT_TRUE(WaitFor([this] { return !dialog->IsUploading(); }));
        EXPECT_EQ(Status(), _("上传成功"));
        // With false as the last argument, the status must not be painted in the error colour.
        EXPECT_TRUE(WaitForColour(Child("status_line"), kErrorStatusColour, false));
        EXPECT_TRUE(Child("upload")->IsEnabled());

        const wxImage png = Decode(paths.UploadPngFile().ToStdString(), wxBITMAP_TYPE_PNG);
        // PNG is lossless, so its pixels must equal the picture. The JPEG is checked only for its
        // size.
        EXPECT_TRUE(SamePixels(png, picture));
        EXPECT_EQ(Decode(paths.UploadJpegFile().ToStdString(), wxBITMAP_TYPE_JPEG).GetSize(), size);
        const RecordedRequest request = server.Requests().back();
        EXPECT_EQ(request.scheme, secure ? "https" : "http");
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, kUpload);
        EXPECT_EQ(request.Header("Content-Type"), MultipartBody::kContentType);
        // The whole body, boundary included, must match byte for byte what BuildUploadBody makes
        // from the default form.
        EXPECT_EQ(request.body, BuildUploadBody(DefaultForm(size.x, size.y)));
        // Empty texts are left out: parts 1-6 and 11-18.
        EXPECT_EQ(request.parts.size(), 14u);
        EXPECT_TRUE(request.partsClosed);
        EXPECT_EQ(PartNamed(request, "cat"), "6");
        EXPECT_EQ(PartNamed(request, "topset"), "2");
        // With no signed-in account, email and password are sent as none and the random name
        // stands as the name.
        EXPECT_EQ(PartNamed(request, "email"), "none");
        EXPECT_EQ(PartNamed(request, "password"), "none");
        EXPECT_EQ(PartNamed(request, "name"), settings.RandomName.Read());
        Close();
    }
    // One request was sent for each size and no more.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(UploadDialogTest, EveryFieldAndTheSignedInAccountAreSent) {
    server.SetRoute(kUpload, {200, kThanks});
    settings.Registered.Set(true);
    settings.Name.Set("Some One");
    settings.Email.Set("someone@example.com");
    config.KeepPassword(kPassword);
    // Account settings and a kept password make the dialog send the signed-in fields.
    Open(Address(true), wxBitmap(TestPicture(256, 256, true)));
    Child<wxTextCtrl>("title")->ChangeValue(wxString::FromUTF8("标题 One"));
    Child<wxRadioButton>("icon")->SetValue(true);
    Child<wxComboBox>("category")->SetSelection(2);
    Child<wxTextCtrl>("tag1")->ChangeValue("ab");
    Child<wxTextCtrl>("tag2")->ChangeValue(wxString::FromUTF8("标签"));
    // Clicked with the pointer instead of set in code. SetValue on a check box sends no event, and
    // the handler for original is what enables attribution.
    ClickWithPointer(Child("original"));
    ClickWithPointer(Child("attribution"));
    Child<wxTextCtrl>("description")->ChangeValue("A picture\nof things");
    ASSERT_TRUE(Upload());
    EXPECT_EQ(Status(), _("上传成功"));

    UploadForm form = DefaultForm(256, 256);
    form.title = wxString::FromUTF8("标题 One");
    form.iconCategory = true;
    form.categoryIndex = 2;
    form.tag1 = "ab";
    form.tag2 = wxString::FromUTF8("标签");
    form.declaredOriginal = true;
    form.needsAttribution = true;
    form.description = "A picture\nof things";
    form.signedIn = true;
    form.email = "someone@example.com";
    form.accountName = "Some One";
    form.password = kPassword;
    const RecordedRequest request = server.Requests().back();
    EXPECT_EQ(request.body, BuildUploadBody(form));
    // With every text filled in, all 18 parts are present, against 14 for the default form.
    EXPECT_EQ(request.parts.size(), 18u);
    EXPECT_EQ(PartNamed(request, "topset"), "1");
    EXPECT_EQ(PartNamed(request, "cat"), "2");
    EXPECT_EQ(PartNamed(request, "tag2"), "标签");
    EXPECT_EQ(PartNamed(request, "dec_original"), "1");
    EXPECT_EQ(PartNamed(request, "dec_attribute"), "1");
    EXPECT_EQ(PartNamed(request, "password"), kPassword);
    // The pictures written for the upload hold nothing of the account.
    for (const wxString& file : {paths.UploadPngFile(), paths.UploadJpegFile()}) {
        EXPECT_EQ(ReadWholeFile(file.ToStdString()).find("b#c"), std::string::npos) << file;
    }

    // At the next showing the texts are cleared; the choices stay.
    ShowWith(wxBitmap(TestPicture(256, 256, false)));
    for (const char* text : {"title", "tag1", "tag2", "description"}) {
        EXPECT_EQ(Child<wxTextCtrl>(text)->GetValue(), "") << text;
    }
    EXPECT_TRUE(Child<wxRadioButton>("icon")->GetValue());
    EXPECT_EQ(Child<wxComboBox>("category")->GetSelection(), 2);
    EXPECT_TRUE(Child<wxCheckBox>("attribution")->GetValue());
}

TEST_F(UploadDialogTest, OtherSizesAndNoPictureAreRefusedWithoutAFileOrARequest) {
    server.SetRoute(kUpload, {200, kThanks});
    // A null bitmap is refused as soon as it is shown, before upload is pressed.
    Open(Address(false), wxNullBitmap);
    EXPECT_EQ(Status(), _("错误: 图片异常"));
    ASSERT_TRUE(Upload());
    EXPECT_EQ(Status(), _("上传错误: 图片异常"));
    for (const wxSize& size : {wxSize(257, 257), wxSize(512, 256), wxSize(360, 640)}) {
        ShowWith(wxBitmap(TestPicture(size.x, size.y, false)));
        // Clearing the status makes sure the message read next was set by this upload and not left
        // over from the previous size.
        dialog->ShowStatus(wxString());
        ASSERT_TRUE(Upload());
        EXPECT_EQ(Status(), _("上传错误: 图片大小暂不支持, 请查看帮助"));
        EXPECT_TRUE(WaitForColour(Child("status_line"), kErrorStatusColour));
    }
    // None of the refused attempts wrote a picture or reached the server.
    EXPECT_FALSE(wxFileExists(paths.UploadPngFile()));
    EXPECT_FALSE(wxFileExists(paths.UploadJpegFile()));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UploadDialogTest, OriginalEnablesAttributionAndUncheckingClearsIt) {
    server.SetRoute(kUpload, {200, kThanks});
    Open(Address(false), wxBitmap(TestPicture(320, 180, false)));
    auto* original = Child<wxCheckBox>("original");
    auto* attribution = Child<wxCheckBox>("attribution");
    EXPECT_FALSE(attribution->IsEnabled());
    ClickWithPointer(attribution);  // a disabled box does not change
    EXPECT_FALSE(attribution->GetValue());

    ClickWithPointer(original);
    // The click arrives through the event queue, so the test waits for the box to be enabled.
    ASSERT_TRUE(WaitFor([&] { return attribution->IsEnabled(); }));
    EXPECT_TRUE(original->GetValue());
    ClickWithPointer(attribution);
    ASSERT_TRUE(WaitFor([&] { return attribution->GetValue(); }));

    // Unchecking original both disables attribution and clears its tick.
    ClickWithPointer(original);
    ASSERT_TRUE(WaitFor([&] { return !attribution->IsEnabled(); }));
    EXPECT_FALSE(original->GetValue());
    EXPECT_FALSE(attribution->GetValue());
    ASSERT_TRUE(Upload());
    const RecordedRequest request = server.Requests().back();
    EXPECT_EQ(PartNamed(request, "dec_original"), "0");
    EXPECT_EQ(PartNamed(request, "dec_attribute"), "0");

    ClickWithPointer(original);
    ASSERT_TRUE(WaitFor([&] { return attribution->IsEnabled(); }));
    // Enabling attribution again does not bring back its earlier tick.
    EXPECT_FALSE(attribution->GetValue());
}

TEST_F(UploadDialogTest, TypedTagsStopAfterFourCharacters) {
    Open(Address(false), wxBitmap(TestPicture(256, 256, false)));
    for (const char* name : {"tag1", "tag2"}) {
        auto* tag = Child<wxTextCtrl>(name);
        ClickWithPointer(tag);
        ASSERT_TRUE(WaitFor([&] { return tag->HasFocus(); })) << name;
        // Five characters are typed as real key presses, and only the first four may stay.
        wxUIActionSimulator().Text("abcde");
        EXPECT_TRUE(WaitFor([&] { return tag->GetValue() == "abcd"; })) << tag->GetValue();
        // Pumping events and reading the value again catches a fifth character that arrives late.
        PumpEvents(100);
        EXPECT_EQ(tag->GetValue(), "abcd");
    }
}

TEST_F(UploadDialogTest, EachOutcomeShowsTheUploadMessageAndLogsTheStatus) {
    const RefusingPort refusing;
    // Nothing listens on this port, so any connection to it is refused.
    const std::string refusedAddress = "http://127.0.0.1:" + std::to_string(refusing.Port());
    struct Case {
        const char* what;
        TestRoute route;
        const char* message;
        bool red;
        // When set, the log must hold the shown message followed by ": " and this text.
        const char* logged = nullptr;
        // When set, this address is used instead of the test server's.
        const char* address = nullptr;
    };
    // A refused connection is logged as Code 0 and a 404 as its status code. Only the service's
    // own refusal with ret=3 is shown without the error colour.
    const Case cases[] = {
        {"429", {429, kThanks}, "上传错误: 上传次数超出限制, 请查看帮助", true},
        {"404", {404, kThanks}, "上传错误: 网络异常或返回异常", true, "Code 404"},
        {"refused",
         {200, kThanks},
         "上传错误: 网络异常或返回异常",
         true,
         "Code 0",
         refusedAddress.c_str()},
        {"unresolvable",
         {200, kThanks},
         "错误: 查询不到服务器",
         true,
         nullptr,
         "http://no-such-host.invalid"},
        {"not a URL", {200, "ret=0"}, "上传错误: 返回解析异常", true},
        {"no ret", {200, "http://gallery.test/?x=1"}, "上传错误: 返回解析异常", true},
        {"refused by the service", {200, "http://gallery.test/?ret=3"}, "上传失败", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.SetRoute(kUpload, c.route);
        // Each case gets a new capture, so a logged line can only come from that case.
        LogCapture log;
        Open(c.address ? *ParseBaseAddress(c.address) : Address(true),
             wxBitmap(TestPicture(256, 256, false)));
        ASSERT_TRUE(Upload());
        EXPECT_EQ(Status(), _(c.message));
        EXPECT_TRUE(WaitForColour(Child("status_line"), kErrorStatusColour, c.red));
        if (c.logged) {
            EXPECT_TRUE(log.Text().Contains(_(c.message) + ": " + c.logged)) << log.Text();
        }
        Close();
    }
}

// The server takes the upload and never answers: meanwhile the dialog handles events and
// paints, a second click sends nothing, and hiding the dialog ends the transfer at once.
TEST_F(UploadDialogTest, AWaitingUploadKeepsTheDialogAliveAndEndsWhenItIsHidden) {
    TestRoute silent;
    silent.hang = true;
    server.SetRoute(kUpload, silent);
    Open(Address(true), wxBitmap(TestPicture(640, 360, false)));
    Press("upload");
    int ticks = 0;
    wxTimer timer;
    // The timer ticks every 50 ms. Counting at least 10 ticks during the pump shows the event loop
    // kept running while the upload waited.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    timer.Start(50);
    ASSERT_TRUE(WaitFor([this] { return server.Requests().size() == 1; }));
    PumpEvents(1000);
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(dialog->IsUploading());
    // A status set during the wait must still reach the screen in the error colour.
    dialog->ShowStatus(_("错误"));
    EXPECT_TRUE(WaitForColour(Child("status_line"), kErrorStatusColour));
    // This second press must send nothing, so the request count below stays at 1.
    Press("upload");

    dialog->Hide();
    // Checked at once, with no events pumped, because hiding ends the transfer before Hide
    // returns.
    EXPECT_FALSE(dialog->IsUploading());
    PumpEvents(200);
    // The ended transfer reports no outcome, so the status set earlier is still shown.
    EXPECT_EQ(Status(), _("错误"));
    EXPECT_EQ(server.Requests().size(), 1u);
    ShowWith(wxBitmap(TestPicture(640, 360, false)));
    // After the next showing the upload button can be used again.
    EXPECT_TRUE(Child("upload")->IsEnabled());
}

TEST_F(UploadDialogTest, PreviewShowsSmallPicturesAtTheirSizeAndLargeOnesShrunk) {
    const wxSize side(256, 256);
    // Blocks of one colour each, so the shrunk picture is exact away from the block edges.
    wxImage blocks(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        // Each 256x256 block has a single colour, with red rising by 60 per column of blocks and
        // green by 60 per row.
        for (int x = 0; x < 1024; ++x) blocks.SetRGB(x, y, x / 256 * 60, y / 256 * 60, 200);
    }
    Open(Address(false), wxBitmap(TestPicture(256, 256, false)));
    auto* preview = Child<PicturePanel>("preview");
    // The preview is 256x256, and the captures below read exactly that area of the screen.
    ASSERT_EQ(preview->GetClientSize(), side);
    const auto shown = [preview, side] {
        return CaptureScreenRect(wxRect(preview->ClientToScreen(wxPoint(0, 0)), side))
            .ConvertToImage();
    };
    // Painting reaches the screen later, so the capture is retried until it matches. The
    // comparison is run again only to build the failure message.
    EXPECT_TRUE(WaitFor([&] { return SameBesideCorners(shown(), TestPicture(256, 256, false)); }))
        << SameBesideCorners(shown(), TestPicture(256, 256, false)).message();

    // A picture smaller than the preview is drawn at its own size in the top-left corner.
    ShowWith(wxBitmap(TestPicture(200, 100, false)));
    EXPECT_TRUE(WaitFor([&] {
        return SameBesideCorners(shown().GetSubImage(wxRect(0, 0, 200, 100)),
                                 TestPicture(200, 100, false));
    }));
    const wxImage small = shown();
    const wxColour background = dialog->GetBackgroundColour();
    // The point (230,200) lies outside the 200x100 picture, so it must show the dialog's
    // background colour.
    EXPECT_EQ(wxColour(small.GetRed(230, 200), small.GetGreen(230, 200), small.GetBlue(230, 200)),
              background);

    // A 1024x1024 picture in a 256x256 preview is shrunk by four, so each block becomes 64x64.
    ShowWith(wxBitmap(blocks));
    EXPECT_TRUE(WaitFor([&] {
        const wxImage shrunk = shown();
        for (int by = 0; by < 4; ++by) {
            for (int bx = 0; bx < 4; ++bx) {
                // Samples the centre of each shrunk block, away from the edges where colours
                // blend. Block (1,2) is sampled at (96,160) and must be red 60, green 120, blue
                // 200.
                const int x = bx * 64 + 32;
                const int y = by * 64 + 32;
                if (shrunk.GetRed(x, y) != bx * 60 || shrunk.GetGreen(x, y) != by * 60 ||
                    shrunk.GetBlue(x, y) != 200) {
                    return false;
                }
            }
        }
        // The point (250,250) lies in block (3,3), so red and green must both be 180. This shows
        // the last block reaches the bottom-right corner.
        return shrunk.GetRed(250, 250) == 180 && shrunk.GetGreen(250, 250) == 180;
    }));
}
