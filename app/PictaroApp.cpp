#include "app/PictaroApp.h"

#include <chrono>
#include <cstdlib>

#include <wx/filefn.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "base/Translate.h"
#include "core/LanguageSetup.h"
#include "core/UpdateInstaller.h"
#include "frame/PictaroFrame.h"
#include "platform/FontSetup.h"
#include "platform/ProcessLauncher.h"
#include "platform/WindowMapped.h"
#include "widgets/DialogPlacement.h"

namespace {

// Taken at static initialisation, the nearest this program gets to its own start.
const auto kProcessStart = std::chrono::steady_clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

// The lock goes to the per-user runtime folder, which desktops keep in memory, when there is
// one: in the home folder, taking it flushes a new file to the disk at every start. A dot name
// keeps it out of sight there.
bool CreateInstanceLock(wxSingleInstanceChecker& checker) {
    wxString folder;
    if (!wxGetEnv("XDG_RUNTIME_DIR", &folder) || !wxDirExists(folder)) folder = wxGetHomeDir();
    return checker.Create('.' + wxTheApp->GetAppName() + '-' + wxGetUserId(), folder);
}

[[noreturn]] void FailConfigFolder() {
    wxMessageBox(_("创建配置目录失败!"), "Message", wxOK);
    std::abort();
}

}  // namespace

PictaroApp::~PictaroApp() = default;

bool PictaroApp::OnInit() {
    if (IsAnotherInstanceRunning()) return false;
    StartFontSetup();
    RegisterHandlers();
    if (!m_config.Start()) FailConfigFolder();
    if (!UpdateItself()) return false;
    wxLogInfo("startTimeConsume:%f", static_cast<float>(SecondsSinceStart()));
    InstallTranslations(m_locale);

    auto* frame = new PictaroFrame(m_config, [this] { return StartNewCopy(); }, nullptr,
                                   wxID_ANY, "Pictaro", wxDefaultPosition, kMainWindowSize);
    frame->Show();
    CallWhenMapped(*frame, [this] { m_config.LoadPassword(); });
    return true;
}

bool PictaroApp::IsAnotherInstanceRunning() {
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    // A checker that cannot be created must not keep the program from starting.
    if (!CreateInstanceLock(*m_checker)) {
        m_checker.reset();
        return false;
    }
    if (!m_checker->IsAnotherRunning()) return false;
    m_checker.reset();
    return true;
}

void PictaroApp::RegisterHandlers() {
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxGIFHandler);
    wxImage::AddHandler(new wxICOHandler);
}

bool PictaroApp::StartNewCopy() {
    ReleaseInstanceChecker();
    if (LaunchDetached({std::string(m_config.GetPaths().programFile.fn_str())})) return true;
    wxLogError("The program could not start a new copy of %s.", m_config.GetPaths().programFile);
    IsAnotherInstanceRunning();  // takes the lock back
    return false;
}

bool PictaroApp::UpdateItself() {
    const ProgramPaths& paths = m_config.GetPaths();
    UpdateInstaller installer(m_config.GetSettings(), UpdateFiles::For(paths),
                              SelfUpdatePolicy::ForThisBuild(paths.programFolder),
                              [this] { return StartNewCopy(); });
    return installer.UpdateItself();
}
