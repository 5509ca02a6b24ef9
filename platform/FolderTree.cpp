#include "platform/FolderTree.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/arrstr.h>

namespace {

bool MakeIfMissing(const wxString& folder) {
    return wxDirExists(folder) || wxMkdir(folder, 0777);
}

}  // namespace

bool EnsureFolderBelow(const wxString& base, const wxString& relative) {
    // The base may lack parents too, e.g. ~/.config on a brand-new account.
    if (!wxDirExists(base) && !wxFileName::Mkdir(base, 0777, wxPATH_MKDIR_FULL)) return false;

    wxString path = relative;
    if (path.EndsWith("/")) path.RemoveLast();

    wxString folder = base;
    // wxSplit keeps the empty pieces, which make the path invalid.
    for (const wxString& piece : wxSplit(path, '/', '\0')) {
        if (piece.empty()) return false;
        folder += "/" + piece;
        if (!MakeIfMissing(folder)) return false;
    }
    return true;
}
