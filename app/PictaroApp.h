#pragma once

#include <memory>

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/snglinst.h>

#include "core/PictaroConfig.h"

class PictaroApp : public wxApp {
public:
    ~PictaroApp() override;
    bool OnInit() override;

    PictaroConfig& Config() { return m_config; }

    // Lets a newly started copy run, for a restart or a self-update.
    void ReleaseInstanceChecker() { m_checker.reset(); }
    // Starts a new copy of the program in place of this one, which then only closes; false
    // (this copy keeps its lock) when the new copy could not be started.
    bool StartNewCopy();

    // The self-update's chance to replace the program before any window exists; false when a
    // newer copy was started and this one must end.
    bool UpdateItself();

private:
    bool IsAnotherInstanceRunning();
    void RegisterHandlers();

    PictaroConfig m_config;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    wxLocale m_locale;
};

wxDECLARE_APP(PictaroApp);
