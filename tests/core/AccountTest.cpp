/*
 * Checks how Account moves between an anonymous user and a signed-in one, and where each piece
 * ends up. Plain values go to the settings file, read back through a fresh SettingsStore, and the
 * password goes to the system's secret store. Every test runs against a private configuration
 * folder, and TearDown removes the stored secret so no password outlives a test. The last test
 * takes the secret store away, checking that a sign-in still holds in memory and that the failure
 * is logged without the password.
 */
#include <gtest/gtest.h>

#include "core/Account.h"
#include "core/PictaroConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolders.h"

namespace {

// The settings file and the log are searched for its inner "b#c", so a plain copy of the password
// anywhere would be found.
const char kPassword[] = "a&b#c d%";

// Each test gets an account of its own: a fresh configuration folder and store.
class AccountTest : public testing::Test {
protected:
    // Members are built in declaration order, so the folder exists and XDG_CONFIG_HOME points into
    // it before config is constructed.
    ScopedTempDir home;
    ScopedEnv configHome{"XDG_CONFIG_HOME", (home.Path() + "/config").c_str()};
    PictaroConfig config;

    // Start must succeed before any test reads or writes settings.
    void SetUp() override { ASSERT_TRUE(config.Start()); }
    void TearDown() override { SecretStore().Delete(config.SecretService("ah01")); }

    // A new store on the same file reads what was actually written to disk, not what config holds
    // in memory.
    SettingsStore Store() { return SettingsStore(config.Store().FilePath()); }
    std::string SettingsFile() { return ReadWholeFile(config.Store().FilePath().ToStdString()); }
    wxString StoredPassword() const {
        // A distinct starting value tells a load that wrote nothing apart from a stored empty
        // password.
        wxString password = "unread";
        config.LoadSecret("ah01", password);
        return password;
    }
};

}  // namespace

TEST_F(AccountTest, SignInPutsTheAnonymousPointsAsideAndSignOutBringsThemBack) {
    if (!SecretStore().IsOk(nullptr)) GTEST_SKIP() << "needs a Secret Service session";
    Account account(config);
    // The random name read before sign-in is what ShownName and the upload form must return to
    // after sign-out.
    const wxString anonymous = config.GetSettings().RandomName.Read();
    ASSERT_FALSE(account.IsSignedIn());
    EXPECT_EQ(account.ShownName(), anonymous);
    EXPECT_EQ(account.Points(), 100);

    EXPECT_TRUE(account.SignIn("someone@example.com", kPassword, {"Some One", 250}));
    EXPECT_TRUE(account.IsSignedIn());
    EXPECT_EQ(account.ShownName(), "Some One");
    EXPECT_EQ(account.Email(), "someone@example.com");
    EXPECT_EQ(account.Points(), 250);
    EXPECT_EQ(Store().ReadLong("registered", -1), 1);
    EXPECT_EQ(Store().ReadText("name"), "Some One");
    EXPECT_EQ(Store().ReadText("email"), "someone@example.com");
    EXPECT_EQ(Store().ReadLong("bonusPoint", -1), 250);
    // The 100 anonymous points are kept aside under randbBonusPoint while bonusPoint carries the
    // account's 250.
    EXPECT_EQ(Store().ReadLong("randbBonusPoint", -1), 100);
    EXPECT_EQ(StoredPassword(), kPassword);
    EXPECT_EQ(SettingsFile().find("b#c"), std::string::npos);
    UploadForm form;
    account.FillUser(form);
    EXPECT_TRUE(form.signedIn);
    EXPECT_EQ(form.email, "someone@example.com");
    EXPECT_EQ(form.accountName, "Some One");
    EXPECT_EQ(form.password, kPassword);

    account.SignOut();
    EXPECT_FALSE(account.IsSignedIn());
    EXPECT_EQ(account.ShownName(), anonymous);
    EXPECT_EQ(account.Email(), "");
    EXPECT_EQ(account.Points(), 100);
    EXPECT_EQ(Store().ReadLong("registered", -1), 0);
    EXPECT_EQ(Store().ReadText("name", "x"), "");
    EXPECT_EQ(Store().ReadText("email", "x"), "");
    // Sign-out copies the kept 100 back into bonusPoint.
    EXPECT_EQ(Store().ReadLong("bonusPoint", -1), 100);
    EXPECT_EQ(StoredPassword(), "");
    EXPECT_EQ(config.Password(), "");
    account.FillUser(form);
    EXPECT_FALSE(form.signedIn);
    EXPECT_EQ(form.randomName, anonymous);
}

TEST_F(AccountTest, SignOutWithoutPointsPutAsideKeepsTheAccountsPoints) {
    Settings& settings = config.GetSettings();
    settings.Registered.Write(true);
    settings.Name.Write("Some One");
    settings.BonusPoint.Write(250);
    // With no points put aside there is nothing to restore, so sign-out leaves the account's 250.
    ASSERT_FALSE(Store().Has("randbBonusPoint"));
    Account account(config);
    account.SignOut();
    EXPECT_FALSE(account.IsSignedIn());
    EXPECT_EQ(account.Points(), 250);
    EXPECT_EQ(Store().ReadLong("bonusPoint", -1), 250);
}

TEST_F(AccountTest, WithoutASecretStoreTheSignInHoldsForThisRunAndTheLogSaysSo) {
    // An empty bus address leaves the secret store unreachable, so SignIn reports false.
    ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "");
    LogCapture log;
    Account account(config);
    EXPECT_FALSE(account.SignIn("someone@example.com", kPassword, {"Some One", 7}));
    // Despite the false result the user stays signed in for this run, with the password held only
    // by config.
    EXPECT_TRUE(account.IsSignedIn());
    EXPECT_EQ(account.Points(), 7);
    EXPECT_EQ(config.Password(), kPassword);
    EXPECT_TRUE(log.Text().Contains("password was not kept")) << log.Text();
    EXPECT_FALSE(log.Text().Contains("b#c")) << log.Text();
    EXPECT_EQ(SettingsFile().find("b#c"), std::string::npos);
}
