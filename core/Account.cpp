/*
 * Keeps the current user's state in the settings. The readers check the Registered flag and pick
 * the account's fields or the anonymous ones. SignIn and SignOut gather several settings with Put
 * and write them in one Save. Each setting changes in memory before the write, so a failed write
 * only logs a warning and the program still runs with the new state.
 */
#include "core/Account.h"

#include <wx/log.h>

#include "core/PictaroConfig.h"

namespace {

// Changes the setting in memory and adds its entries to one save of several.
template <typename T>
void Put(std::vector<StoreEntry>& entries, Setting<T>& setting, const T& value) {
    setting.Set(value);
    const std::vector<StoreEntry> more = setting.Entries(value);
    entries.insert(entries.end(), more.begin(), more.end());
}

void Save(Settings& settings, const std::vector<StoreEntry>& entries) {
    // Memory already holds the new values, whether or not this write succeeds.
    if (!settings.Store().Write(entries)) {
        wxLogWarning("The account could not be written to the settings file %s.",
                     settings.Store().FilePath());
    }
}

}  // namespace

bool Account::IsSignedIn() const {
    return m_config.GetSettings().Registered.Read();
}

wxString Account::ShownName() const {
    const Settings& settings = m_config.GetSettings();
    return IsSignedIn() ? settings.Name.Read() : settings.RandomName.Read();
}

wxString Account::Email() const {
    return m_config.GetSettings().Email.Read();
}

long Account::Points() const {
    return m_config.GetSettings().BonusPoint.Read();
}

bool Account::SignIn(const wxString& email, const wxString& password, const SignInReply& reply) {
    Settings& settings = m_config.GetSettings();
    std::vector<StoreEntry> entries;
    // Must run before BonusPoint is overwritten with the account's points: it sets aside the
    // anonymous balance so that SignOut can restore it.
    Put(entries, settings.AnonymousPoints, settings.BonusPoint.Read());
    Put(entries, settings.Registered, true);
    Put(entries, settings.Name, reply.name);
    Put(entries, settings.Email, email);
    Put(entries, settings.BonusPoint, reply.points);
    Save(settings, entries);
    if (m_config.KeepPassword(password)) return true;
    wxLogWarning(
        "The password was not kept: no secret store took it, so it is known to this "
        "run only.");
    return false;
}

void Account::SignOut() {
    Settings& settings = m_config.GetSettings();
    long points = settings.BonusPoint.Read();
    // When AnonymousPoints was never stored, the account's points carry over to the anonymous
    // user.
    if (settings.Store().Has(settings.AnonymousPoints.Key()))
        points = settings.AnonymousPoints.Read();
    std::vector<StoreEntry> entries;
    Put(entries, settings.Registered, false);
    Put(entries, settings.Name, wxString());
    Put(entries, settings.Email, wxString());
    Put(entries, settings.BonusPoint, points);
    Save(settings, entries);
    // An empty password replaces the kept one.
    m_config.KeepPassword(wxString());
}

void Account::FillUser(UploadForm& form) const {
    const Settings& settings = m_config.GetSettings();
    form.signedIn = IsSignedIn();
    form.email = settings.Email.Read();
    form.accountName = settings.Name.Read();
    form.password = m_config.Password();
    form.randomName = settings.RandomName.Read();
}
