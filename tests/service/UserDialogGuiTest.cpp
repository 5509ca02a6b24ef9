/*
 * Drives the sign-in dialog against a local test web server and checks the account it shows, the
 * settings and password it keeps, and the GET request it sends. A vector whose deleter calls
 * Destroy owns the dialogs, so several can be open at once and clearing the vector destroys them
 * all. SignIn fills in the fields without events and presses the button, then WaitForOutcome polls
 * IsSigningIn until a result is shown. Each test starts and ends signed out, with 100 points, no
 * points put aside and no kept secret.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PictaroApp.h"
#include "base/Translate.h"
#include "service/UserDialog.h"
#include "tests/support/DialogControls.h"
#include "tests/support/GuiWait.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/ScreenColours.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestWebServer.h"
#include "widgets/DialogPlacement.h"
#include "widgets/StatusColour.h"

namespace {

const char kEmail[] = "first.last@example.com";
// Every character that would end a query value or the URL if it were sent as typed.
const char kPassword[] = "a&b#c d%";
const char kSignIn[] = "/api/clientLogin";
// A successful reply with ret=0, an encoded name and new points, which the dialog shows as Some
// One and 250.
const char kWelcome[] = "http://gallery.test/?ret=0&name=Some%20One&bonusPoint=250";

wxString Chinese(const char* text) {
    // Decodes the bytes as UTF-8, so the test's text reaches the controls unchanged.
    return wxString::FromUTF8(text);
}

class UserDialogTest : public testing::Test {
protected:
    PictaroConfig& config = wxGetApp().Config();
    Settings& settings = config.GetSettings();
    TestWebServer server;
    ScopedEnv ca{"PICTARO_CA_FILE", nullptr};
    // Cleared in TearDown, and events are then pumped because Destroy on a top-level window
    // finishes at idle time.
    std::vector<std::unique_ptr<UserDialog, void (*)(UserDialog*)>> dialogs;
    // The most recently opened dialog, used when a helper is given none.
    UserDialog* dialog = nullptr;

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        setenv("PICTARO_CA_FILE", server.CaFile().c_str(), 1);
        SignedOutWith(100);
    }

    void TearDown() override {
        dialogs.clear();
        PumpEvents(20);
        SignedOutWith(100);
        SecretStore().Delete(config.SecretService("ah01"));
    }

    // The anonymous user with its points, and no points put aside.
    void SignedOutWith(long points) {
        settings.Registered.Write(false);
        settings.Name.Write(wxString());
        settings.Email.Write(wxString());
        settings.BonusPoint.Write(points);
        // Removing the key leaves no put-aside anonymous points for a sign-out to bring back.
        config.Store().Delete(settings.AnonymousPoints.Key());
    }

    BaseAddress Address(bool secure) const {
        return *ParseBaseAddress(secure ? server.HttpsAddress() : server.HttpAddress());
    }

    UserDialog* Open(const BaseAddress& service) {
        // The deleter calls Destroy instead of delete, as wxWidgets top-level windows expect.
        dialogs.emplace_back(
            new UserDialog(config, service, nullptr, wxID_ANY, _("用户"), wxPoint(100, 100),
                           kMainWindowSize, wxDEFAULT_DIALOG_STYLE),
            [](UserDialog* d) { d->Destroy(); });
        dialog = dialogs.back().get();
        dialog->Show();
        EXPECT_TRUE(WaitFor([this] { return dialog->IsShownOnScreen(); }));
        // Lets the dialog handle its pending events before the test acts on it.
        PumpEvents(50);
        return dialog;
    }

    template <typename T = wxWindow>
    T* Child(const char* name, UserDialog* in = nullptr) const {
        return ControlOf<T>(in ? in : dialog, name);
    }

    void Press(const char* name, UserDialog* in = nullptr) { PressButton(in ? in : dialog, name); }

    void SignIn(const wxString& email, const wxString& password, UserDialog* in = nullptr) {
        // ChangeValue sets the text without sending a change event.
        Child<wxTextCtrl>("email", in)->ChangeValue(email);
        Child<wxTextCtrl>("password", in)->ChangeValue(password);
        Press("login", in);
    }

    bool WaitForOutcome(UserDialog* in, int timeoutMs = 5000) {
        // Returns false if the time-out passes while the request is still running.
        return WaitFor([in] { return !in->IsSigningIn(); }, timeoutMs);
    }

    wxString Label(const char* name) const { return Child<wxStaticText>(name)->GetLabel(); }
    wxString Status() const { return Label("status_line"); }
    wxString Field(const char* name) const { return Child<wxTextCtrl>(name)->GetValue(); }

    std::string SettingsFile() const {
        // The raw bytes of the settings file, used to check that nothing in it changed.
        return ReadWholeFile(config.Store().FilePath().ToStdString());
    }
};

}  // namespace

TEST_F(UserDialogTest, SignInShowsTheAccountAndSignOutBringsBackTheAnonymousPoints) {
    server.SetRoute(kSignIn, {200, kWelcome});
    const wxString anonymous = settings.RandomName.Read();
    // Each pass starts signed out with 100 points and counts requests from its own start, so each
    // scheme is checked on its own.
    for (const bool secure : {false, true}) {
        SCOPED_TRACE(secure ? "https" : "http");
        SignedOutWith(100);
        const std::size_t asked = server.Requests().size();
        Open(Address(secure));
        EXPECT_EQ(Label("current_user"), anonymous);
        EXPECT_EQ(Label("points"), "100");
        EXPECT_TRUE(WaitForColour(Child("current_user"), *wxBLUE));
        EXPECT_TRUE(WaitForColour(Child("points"), *wxBLUE));

        SignIn(kEmail, kPassword);
        // Until the outcome is shown the button is off, and a second click asks nothing.
        EXPECT_TRUE(dialog->IsSigningIn());
        EXPECT_FALSE(Child("login")->IsEnabled());
        Press("login");
        ASSERT_TRUE(WaitForOutcome(dialog));
        // Only one request was sent, despite the second press.
        EXPECT_EQ(server.Requests().size(), asked + 1);

        EXPECT_EQ(Status(), _("登录成功"));
        EXPECT_TRUE(WaitForColour(Child("status_line"), kErrorStatusColour, false));
        // The status is painted in its own foreground colour and not in the error colour.
        EXPECT_TRUE(
            WaitForColour(Child("status_line"), Child("status_line")->GetForegroundColour()));
        EXPECT_EQ(Label("current_user"), "Some One");
        EXPECT_EQ(Label("points"), "250");
        EXPECT_EQ(Field("email"), kEmail);
        EXPECT_FALSE(Child("email")->IsEnabled());
        // After sign-in the password is emptied and locked, while the email stays but is locked
        // too.
        EXPECT_EQ(Field("password"), "");
        EXPECT_FALSE(Child("password")->IsEnabled());
        EXPECT_EQ(Child<wxButton>("login")->GetLabel(), _("登出"));
        EXPECT_TRUE(Child("login")->IsEnabled());
        // A separate reader of the same file shows the values were written to disk.
        SettingsStore store(config.Store().FilePath());
        EXPECT_EQ(store.ReadLong("registered", -1), 1);
        EXPECT_EQ(store.ReadText("name"), "Some One");
        EXPECT_EQ(store.ReadText("email"), kEmail);
        EXPECT_EQ(store.ReadLong("bonusPoint", -1), 250);
        // The 100 anonymous points are put aside under their own key while the account's 250 are
        // current.
        EXPECT_EQ(store.ReadLong("randbBonusPoint", -1), 100);
        // The password is checked only where a secret service is available to keep it.
        if (SecretStore().IsOk(nullptr)) {
            EXPECT_EQ(config.Password(), kPassword);
        }

        const RecordedRequest request = server.Requests().back();
        EXPECT_EQ(request.scheme, secure ? "https" : "http");
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, kSignIn);
        EXPECT_EQ(request.Query("email"), kEmail);
        // The decoded query equals the password, which shows that &, #, space and % were escaped
        // in the URL.
        EXPECT_EQ(request.Query("password"), kPassword);

        // The same button now signs the user out.
        Press("login");
        EXPECT_EQ(Label("current_user"), anonymous);
        EXPECT_EQ(Label("points"), "100");
        EXPECT_EQ(Field("email"), "");
        EXPECT_EQ(Field("password"), "");
        EXPECT_TRUE(Child("email")->IsEnabled());
        EXPECT_TRUE(Child("password")->IsEnabled());
        EXPECT_EQ(Child<wxButton>("login")->GetLabel(), _("登录"));
        EXPECT_EQ(Status(), _("登录成功"));  // the sign-out says nothing
        EXPECT_EQ(store.ReadLong("registered", -1), 0);
        EXPECT_EQ(store.ReadLong("bonusPoint", -1), 100);
        // The default x distinguishes an empty stored value from a missing key.
        EXPECT_EQ(store.ReadText("email", "x"), "");
        EXPECT_EQ(config.Password(), "");
        EXPECT_EQ(server.Requests().size(), asked + 1);  // signing out asks nobody
    }
}

TEST_F(UserDialogTest, EachFailureShowsItsMessageInRedAndChangesNothing) {
    const RefusingPort refusing;
    struct Case {
        const char* what;
        TestRoute route;
        const char* message;
        const char* address = nullptr;  // instead of the test server
        const char* email = kEmail;
        const char* password = kPassword;
    };
    TestRoute tooLong;
    // One byte more than 1 MiB.
    tooLong.bodySize = 1024 * 1024 + 1;
    const std::string refusedAddress = "http://127.0.0.1:" + std::to_string(refusing.Port());
    // The first four cases fail the input checks before any request is made. The rest fail on the
    // connection, the status code or the reply, including an https reply, points with letters in
    // them, a body that is too long, and ret=1.
    const Case cases[] = {
        {"no e-mail", {200, kWelcome}, "错误: 请填入邮箱账号和密码.", nullptr, ""},
        {"no password", {200, kWelcome}, "错误: 请填入邮箱账号和密码.", nullptr, kEmail, ""},
        {"hyphen", {200, kWelcome}, "错误: 邮箱格式不正确.", nullptr, "first-last@example.com"},
        {"two dots", {200, kWelcome}, "错误: 邮箱格式不正确.", nullptr, "a.b.c@example.com"},
        {"unresolvable", {200, kWelcome}, "错误: 查询不到服务器", "http://no-such-host.invalid"},
        {"refused", {200, kWelcome}, "错误: 网络异常或返回异常", refusedAddress.c_str()},
        {"404", {404, kWelcome}, "错误: 网络异常或返回异常"},
        {"429", {429, kWelcome}, "错误: 登录次数超出限制"},
        {"not a URL", {200, "ret=0&bonusPoint=5"}, "错误: 返回解析异常."},
        {"https reply", {200, "https://gallery.test/?ret=0"}, "错误: 返回解析异常."},
        {"no ret", {200, "http://gallery.test/?name=x"}, "错误: 返回解析异常."},
        {"12abc", {200, "http://gallery.test/?ret=0&bonusPoint=12abc"}, "错误: 返回解析异常."},
        {"abc", {200, "http://gallery.test/?ret=0&bonusPoint=abc"}, "错误: 返回解析异常."},
        {"over 1 MiB", tooLong, "错误: 返回解析异常."},
        {"wrong password", {200, "http://gallery.test/?ret=1"}, "错误: 账号或密码不对."},
    };
    // Captured before any attempt, since failures must leave the file unchanged byte for byte.
    const std::string settingsBefore = SettingsFile();
    for (const bool secure : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (secure ? " https" : " http"));
            server.SetRoute(kSignIn, c.route);
            const std::size_t asked = server.Requests().size();
            Open(c.address ? *ParseBaseAddress(c.address) : Address(secure));
            SignIn(Chinese(c.email), Chinese(c.password));
            ASSERT_TRUE(WaitForOutcome(dialog));
            EXPECT_EQ(Status(), _(c.message));
            EXPECT_TRUE(WaitForColour(Child("status_line"), kErrorStatusColour));
            EXPECT_TRUE(Child("login")->IsEnabled());
            EXPECT_EQ(Child<wxButton>("login")->GetLabel(), _("登录"));
            EXPECT_TRUE(Child("email")->IsEnabled());
            EXPECT_EQ(Label("points"), "100");
            const bool sent =
                !c.address && std::string(c.message).find("邮箱") == std::string::npos;
            EXPECT_EQ(server.Requests().size(), asked + (sent ? 1 : 0));
            // Destroys this case's dialog before the next one opens.
            dialogs.clear();
        }
    }
    EXPECT_FALSE(settings.Registered.Read());
    EXPECT_EQ(settings.BonusPoint.Read(), 100);
    EXPECT_EQ(SettingsFile(), settingsBefore);
}

// The server takes the request and never answers: the time-out ends it, and meanwhile both
// dialogs keep handling events and painting.
TEST_F(UserDialogTest, ANeverAnsweringServerTimesOutWhileTheDialogsKeepPainting) {
    TestRoute silent;
    silent.hang = true;
    server.SetRoute(kSignIn, silent);
    UserDialog* plain = Open(Address(false));
    UserDialog* secure = Open(Address(true));
    // Moved apart so that both status lines can be seen for the screen colour checks.
    secure->Move(700, 100);
    for (UserDialog* d : {plain, secure}) SignIn(kEmail, kPassword, d);

    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    timer.Start(50);
    PumpEvents(1000);
    // At least 10 ticks of the 50 ms timer during the pump show that events kept flowing while
    // both requests hung.
    EXPECT_GE(ticks, 10);
    for (UserDialog* d : {plain, secure}) {
        EXPECT_TRUE(d->IsSigningIn());
        Press("login", d);  // asks nothing more
        // A text shown now reaches the screen while the request waits.
        d->ShowStatus(_("错误"));
        EXPECT_TRUE(WaitForColour(Child("status_line", d), kErrorStatusColour));
        EXPECT_TRUE(d->IsSigningIn());
    }
    for (UserDialog* d : {plain, secure}) {
        // Waits longer than the default, since only the time-out ends a request the server never
        // answers.
        ASSERT_TRUE(WaitForOutcome(d, 15000));
        EXPECT_EQ(Child<wxStaticText>("status_line", d)->GetLabel(), _("错误: 网络异常或返回异常"));
        EXPECT_TRUE(Child("login", d)->IsEnabled());
    }
    // At least 100 ticks in total show that events kept running through the whole wait until the
    // time-out.
    EXPECT_GE(ticks, 100);
    // One request per dialog; the extra presses sent none.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_FALSE(settings.Registered.Read());
}

TEST_F(UserDialogTest, ClosingDuringASignInEndsTheRequestAtOnce) {
    TestRoute silent;
    silent.hang = true;
    server.SetRoute(kSignIn, silent);
    Open(Address(true));
    SignIn(kEmail, kPassword);
    // The server has received the request before the dialog is closed.
    ASSERT_TRUE(WaitFor([this] { return server.Requests().size() == 1; }));
    ASSERT_TRUE(dialog->IsSigningIn());
    dialog->Close();
    // The transfer was called off and its thread joined before Close returned.
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(dialog->IsSigningIn());
    PumpEvents(200);
    // The called-off request shows no outcome in the status line.
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(settings.Registered.Read());
}

// After sign-ins that succeed and fail, nothing the program wrote holds the password, in any
// spelling the request used.
TEST_F(UserDialogTest, ThePasswordReachesNoLogSettingsOrFileOfTheProgram) {
    // Covers one successful sign-in and three kinds of failure: a wrong password, a 404, and a
    // reply that is not a URL.
    const struct {
        TestRoute route;
        bool signsIn;
    } runs[] = {{{200, kWelcome}, true},
                {{200, "http://gallery.test/?ret=1"}, false},
                {{404, ""}, false},
                {{200, "ret=0"}, false}};
    for (const auto& run : runs) {
        server.SetRoute(kSignIn, run.route);
        Open(Address(false));
        SignIn(kEmail, kPassword);
        ASSERT_TRUE(WaitForOutcome(dialog));
        EXPECT_EQ(settings.Registered.Read(), run.signsIn);
        // Signs out again so the next run starts from the anonymous user.
        if (run.signsIn) Press("login");
        dialogs.clear();
    }
    // Writes buffered log messages out so the log file holds them before it is read.
    wxLog::FlushActive();
    const wxString folder = config.GetPaths().configFolder;
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    // The settings file is added as well, in case it lies outside the configuration folder.
    files.Add(config.Store().FilePath());
    ASSERT_GE(files.size(), 2u);
    // The log file must be among the scanned files, or the check would not cover it.
    EXPECT_TRUE(files.Index(config.GetPaths().LogFile()) != wxNOT_FOUND);
    for (const wxString& file : files) {
        const std::string bytes = ReadWholeFile(file.ToStdString());
        // The raw fragment and its URL-encoded spellings: # as %23, & as %26, space as + and % as
        // %25.
        for (const char* spelling : {"b#c", "b%23c", "a%26b", "c+d%25"}) {
            EXPECT_EQ(bytes.find(spelling), std::string::npos) << file << ": " << spelling;
        }
    }
}

TEST_F(UserDialogTest, WithoutASecretServiceTheSignInHoldsAndTheLogSaysThePasswordWasNotKept) {
    server.SetRoute(kSignIn, {200, kWelcome});
    // An empty session bus address puts the secret service out of reach for this test.
    ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "");
    LogCapture log;
    Open(Address(false));
    SignIn(kEmail, kPassword);
    ASSERT_TRUE(WaitForOutcome(dialog));
    EXPECT_EQ(Status(), _("登录成功"));
    EXPECT_EQ(Label("current_user"), "Some One");
    // The configuration still returns the password even though the secret service could not keep
    // it.
    EXPECT_EQ(config.Password(), kPassword);
    EXPECT_TRUE(log.Text().Contains("password was not kept")) << log.Text();
    // The log line reports the failure without quoting the password.
    EXPECT_FALSE(log.Text().Contains("b#c"));
}
