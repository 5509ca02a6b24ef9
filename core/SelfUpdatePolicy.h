#pragma once

#include <wx/string.h>

#include <string>

class Settings;

// Whether this run may check for, fetch and install a newer build of itself. It may not when
// the build leaves self-update out, when the build carries no usable update key, when the user
// turned automatic update off, or when the executable's folder is not the user's to write in
// (an installed package): a file it could never put in place is not worth fetching.
class SelfUpdatePolicy {
public:
    SelfUpdatePolicy(bool built, std::string publicKey, wxString programFolder);
    // For this build and the running program.
    static SelfUpdatePolicy ForThisBuild(const wxString& programFolder);

    // Why not, in words for the log; empty when it may.
    wxString Blocker(const Settings& settings) const;
    // The same as a yes or no; the first refusal of the run is logged, later ones are not.
    bool Allows(const Settings& settings) const;

    const std::string& PublicKey() const { return m_publicKey; }

private:
    bool m_built;
    std::string m_publicKey;
    wxString m_programFolder;
};
