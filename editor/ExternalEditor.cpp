#include "editor/ExternalEditor.h"

#include <sys/stat.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "widgets/PendingEvents.h"
#include "core/PictureFile.h"
#include "base/Translate.h"
#include "platform/PaintPrograms.h"

namespace {

struct FileTime {
    long long seconds = -1;
    long nanoseconds = 0;

    bool operator==(const FileTime& other) const {
        return seconds == other.seconds && nanoseconds == other.nanoseconds;
    }
};

// To the nanosecond, so that a save within the second of our own write is still noticed.
FileTime ModificationTime(const wxString& path) {
    struct stat info {};
    if (stat(path.fn_str(), &info) != 0) return FileTime();
    return FileTime{static_cast<long long>(info.st_mtim.tv_sec), info.st_mtim.tv_nsec};
}

}  // namespace

ExternalEditResult EditInExternalEditor(const wxBitmap& workingImage, const wxString& editorChoice,
                                        const wxString& tempFile,
                                        const std::function<void(const wxString&)>& showStatus) {
    if (!workingImage.IsOk()) {
        showStatus(_("错误: 请先截图"));
        return {};
    }
    const wxString& path = tempFile;
    if (!workingImage.SaveFile(path, wxBITMAP_TYPE_PNG)) {
        showStatus(_("错误: 临时图片异常"));
        return {};
    }
    const FileTime before = ModificationTime(path);
    showStatus(_("编辑图片, 后请关闭编辑器"));
    PaintRun run;
    {
        // Our windows take no input until the user is done in the editor.
        wxWindowDisabler disabled;
        run = RunPaintProgram(editorChoice, path, ProcessEventsExceptInput);
    }
    showStatus(wxString());
    if (run == PaintRun::NotStarted) {
        showStatus(_("错误: 无法启动编辑器"));
        return {};
    }
    if (ModificationTime(path) == before) return {};
    // An editor may leave a half-written, foreign or huge file behind; it goes through the same
    // checks as a dropped PNG, and the working image stays when they refuse it.
    const wxImage edited = LoadPictureFile(path, PictureFormat::Png);
    if (!edited.IsOk()) {
        showStatus(_("错误: 临时图片异常"));
        return {};
    }
    return {true, wxBitmap(edited)};
}
