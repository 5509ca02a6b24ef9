#include "frame/PictaroFrame.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "base/BoxLadder.h"
#include "base/SelectionTexts.h"
#include "base/Translate.h"
#include "capture/BorderDialog.h"
#include "capture/FramedArea.h"
#include "capture/HotKeyHook.h"
#include "capture/SelectionCapture.h"
#include "core/Endpoints.h"
#include "core/MultiSizeExport.h"
#include "core/PictaroConfig.h"
#include "core/ProgramEvents.h"
#include "core/SingleExport.h"
#include "core/UpdateInstaller.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/SettingDialog.h"
#include "editor/ExternalEditor.h"
#include "editor/ImageEditDialog.h"
#include "frame/CommandPane.h"
#include "frame/HelpPane.h"
#include "ocr/OCRDialog.h"
#include "platform/DesktopHandOff.h"
#include "platform/DesktopSession.h"
#include "platform/ScreenCapture.h"
#include "platform/WebAddress.h"
#include "platform/WindowMapped.h"
#include "platform/WindowPlacement.h"
#include "resources/ResourceImages.h"
#include "service/UploadDialog.h"
#include "service/UserDialog.h"
#include "widgets/ClipboardPicture.h"
#include "widgets/DialogPlacement.h"
#include "widgets/PictaroDropTarget.h"
#include "widgets/PicturePanel.h"
#include "widgets/StatusColour.h"

namespace {

// Dialogs of the main window open over it, at its position and size, and run modally.
template <typename Dialog, typename... Needs>
void RunDialogOver(wxFrame* frame, const wxString& title, Needs&... needs) {
    Dialog dialog(needs..., frame, wxID_ANY, title, wxDefaultPosition, kMainWindowSize,
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    PlaceOver(&dialog, frame);
    dialog.ShowModal();
}

wxCommandEvent ButtonClick() {
    return wxCommandEvent(wxEVT_BUTTON, 0);
}

}  // namespace

PictaroFrame::PictaroFrame(PictaroConfig& config, RestartProgram restartProgram, wxWindow* parent,
                           wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size)
    : wxFrame(parent, id, title, pos, size, wxCAPTION | wxCLOSE_BOX | wxTAB_TRAVERSAL, "frame"),
      m_config(config),
      m_restartProgram(std::move(restartProgram)),
      m_box(this),
      m_updater(config.GetSettings(), config.GetPaths(),
                SelfUpdatePolicy::ForThisBuild(config.GetPaths().programFolder)),
      m_updateTimer(this),
      m_redrawTimer(this) {
    m_commands = new CommandPane(this);
    m_help = new HelpPane(this, [this] { OnAnimationClick(); });
    // Two panes side by side with a fixed division. The toolkit's splitter without a sash gives
    // the same picture, but on GTK it builds hidden widgets to measure the sash it never shows:
    // about 5 % of the start-up and 0.4 MB.
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_commands, wxSizerFlags(0).Expand());
    sizer->Add(m_help, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    Layout();
    BuildMenus();
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    Centre();
    BindEvents();
    m_undoItem->Enable(false);
    CompleteSetup();
    m_commands->FitToButtonRow();
    Layout();
}

PictaroFrame::~PictaroFrame() {
    m_updater.Stop();
    StopHotKeyHook();
}

PicturePanel* PictaroFrame::Preview() const {
    return m_commands->Preview();
}

wxButton* PictaroFrame::Button(int command) const {
    return m_commands->Button(static_cast<CommandPane::Command>(command));
}

void PictaroFrame::BuildMenus() {
    auto* file = new wxMenu;
    m_userItem = file->Append(wxID_ANY, _("用户"));
    file->AppendSeparator();
    file->Append(wxID_EXIT, _("退出") + "\tCtrl+Q");
    auto* edit = new wxMenu;
    m_loadBoxItem = edit->Append(wxID_ANY, _("载入选框"));
    m_undoItem = edit->Append(wxID_ANY, _("撤销"));
    edit->AppendSeparator();
    m_squareItem = edit->AppendCheckItem(wxID_ANY, _("正方模式"));
    m_horizontalItem = edit->AppendCheckItem(wxID_ANY, _("横长模式"));
    m_verticalItem = edit->AppendCheckItem(wxID_ANY, _("竖长模式"));
    edit->AppendSeparator();
    m_settingsItem = edit->Append(wxID_ANY, _("设置"));
    m_resetItem = edit->Append(wxID_ANY, _("重置/修复"));
    auto* tools = new wxMenu;
    m_exportLocationItem = tools->Append(wxID_ANY, _("导出位置"));
    tools->AppendSeparator();
    m_editImageItem = tools->Append(wxID_ANY, _("编辑图片"));
    m_multiExportItem = tools->Append(wxID_ANY, _("多重导出"));
    m_ocrItem = tools->Append(wxID_ANY, _("文字识别 OCR"));
    tools->AppendSeparator();
    m_uploadItem = tools->Append(wxID_ANY, _("上传分享"));
    m_galleryItem = tools->Append(wxID_ANY, _("画廊"));
    auto* help = new wxMenu;
    help->Append(wxID_HELP, _("帮助"));
    help->AppendSeparator();
    help->Append(wxID_ABOUT, _("关于"));

    auto* bar = new wxMenuBar;
    bar->Append(file, _("文件"));
    bar->Append(edit, _("编辑"));
    bar->Append(tools, _("工具"));
    bar->Append(help, _("帮助"));
    SetMenuBar(bar);
}

void PictaroFrame::BindEvents() {
    const auto onMenu = [this](wxMenuItem* item, void (PictaroFrame::*handler)(wxCommandEvent&)) {
        Bind(wxEVT_MENU, handler, this, item->GetId());
    };
    onMenu(m_userItem, &PictaroFrame::OnMenuUser);
    onMenu(m_loadBoxItem, &PictaroFrame::OnMenuLoadBox);
    onMenu(m_undoItem, &PictaroFrame::OnMenuUndo);
    for (wxMenuItem* mode : {m_squareItem, m_horizontalItem, m_verticalItem}) {
        onMenu(mode, &PictaroFrame::OnMenuCropMode);
    }
    onMenu(m_settingsItem, &PictaroFrame::OnMenuSettings);
    onMenu(m_resetItem, &PictaroFrame::OnMenuReset);
    onMenu(m_exportLocationItem, &PictaroFrame::OnMenuExportLocation);
    onMenu(m_editImageItem, &PictaroFrame::OnMenuEditImage);
    onMenu(m_multiExportItem, &PictaroFrame::OnMenuMultiExport);
    onMenu(m_ocrItem, &PictaroFrame::OnMenuOCR);
    onMenu(m_uploadItem, &PictaroFrame::OnMenuUpload);
    onMenu(m_galleryItem, &PictaroFrame::OnMenuGallery);
    // There is something to share exactly while there is a working image.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_document.HasImage()); },
        m_uploadItem->GetId());
    Bind(wxEVT_MENU, &PictaroFrame::OnMenuHelp, this, wxID_HELP);
    Bind(wxEVT_MENU, &PictaroFrame::OnMenuAbout, this, wxID_ABOUT);
    // The way the close box goes: the box is saved and the border closed.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);

    const auto onButton = [this](int command, void (PictaroFrame::*handler)(wxCommandEvent&)) {
        Button(command)->Bind(wxEVT_BUTTON, handler, this);
    };
    onButton(CommandPane::kSelect, &PictaroFrame::OnButtonSelect);
    onButton(CommandPane::kAdjust, &PictaroFrame::OnButtonAdjust);
    onButton(CommandPane::kEnlarge, &PictaroFrame::OnButtonEnlarge);
    onButton(CommandPane::kShrink, &PictaroFrame::OnButtonShrink);
    onButton(CommandPane::kCrop, &PictaroFrame::OnButtonCrop);
    onButton(CommandPane::kExport, &PictaroFrame::OnButtonExport);
    Preview()->Bind(wxEVT_LEFT_UP, &PictaroFrame::OnPreviewMouse, this);
    Preview()->Bind(wxEVT_LEFT_DCLICK, &PictaroFrame::OnPreviewMouse, this);
    // On the frame rather than one panel, so the keys work wherever the focus is.
    Bind(wxEVT_CHAR_HOOK, &PictaroFrame::OnCharHook, this);

    Bind(wxEVT_CLOSE_WINDOW, &PictaroFrame::OnClose, this);
    Bind(wxEVT_SHOW, &PictaroFrame::OnShow, this);
    Bind(wxEVT_TIMER, &PictaroFrame::OnTimer, this);
    Bind(EVT_BORDER_MOVED, &PictaroFrame::OnProgramEvent, this);
    Bind(EVT_BORDER_CLOSED, &PictaroFrame::OnProgramEvent, this);
    Bind(EVT_GLOBAL_HOTKEY, &PictaroFrame::OnProgramEvent, this);
}

void PictaroFrame::CompleteSetup() {
    m_commands->ScaleButtonFonts();
    Preview()->SetDropTarget(
        new PictaroDropTarget(true, [this](const DroppedPicture& dropped) { OnDrop(dropped); }));
    m_normalStatusColour = GetStatusBar()->GetBackgroundColour();
    const long mode = m_config.GetSettings().CropMode.Read();
    m_squareItem->Check(mode == kCropSquare);
    m_horizontalItem->Check(mode == kCropHorizontal);
    m_verticalItem->Check(mode == kCropVertical);
    if (m_config.GetSettings().UseHotKey.Read()) StartHotKeyHook();
    SetBorderMode(false);
    Button(CommandPane::kAdjust)->Disable();
    Button(CommandPane::kCrop)->Disable();
    Button(CommandPane::kExport)->Disable();
    CallWhenMapped(*this, [this] { LoadAfterFirstShown(); });
    m_updateTimer.StartOnce(3000);
    SetIcons(LoadWindowIcons(GetContentScaleFactor()));
    // Under XWayland only the windows of X11 programs can be read: said once, not failing
    // silently at every capture.
    if (IsWaylandSession()) ShowStatus(_("Wayland 会话: 截取其他程序和全局快捷键需要 X11 会话"));
}

void PictaroFrame::ShowStatus(const wxString& text) {
    ApplyStatusColour(GetStatusBar(), text, _("错误"), m_normalStatusColour, true);
    SetStatusText(text);
}

void PictaroFrame::ShowWorkingImage() {
    const wxBitmap& image = m_document.Image();
    if (!image.IsOk()) {
        ShowStatus(_("错误: 图片异常"));
        return;
    }
    if (m_config.GetSettings().UseClipboard.Read() && wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxBitmapDataObject(image));
        wxTheClipboard->Close();
    }
    Preview()->SetPicture(image);
}

void PictaroFrame::AcceptNewPicture(const wxBitmap& picture) {
    m_document.Replace(picture);
    EnableImageButtons();
    ShowWorkingImage();
}

void PictaroFrame::ReplaceWorkingImage(const wxBitmap& picture) {
    m_document.Replace(picture);
    ShowWorkingImage();
}

// While the border is shown, Adjust stays off (one border at most) and Export follows the
// border's rule.
void PictaroFrame::EnableImageButtons() {
    Button(CommandPane::kCrop)->Enable();
    Button(CommandPane::kExport)->Enable();
    SetBorderMode(m_box.HasBorder());
}

void PictaroFrame::RequestRedraw() {
    m_redrawTimer.StartOnce(1);
}

void PictaroFrame::LoadAfterFirstShown() {
    // Paint the window first, so that the loading below does not hold up its first picture.
    Update();
    m_help->LoadPictures(m_config.GetPaths());
    DeleteOldExecutable(UpdateFiles::For(m_config.GetPaths()));
}

void PictaroFrame::OnTimer(wxTimerEvent& event) {
    if (&event.GetTimer() == &m_updateTimer) {
        m_help->PlayAnimation();
        m_updater.CheckForUpdate();
    } else if (&event.GetTimer() == &m_redrawTimer) {
        // Only the preview: copying to the clipboard on every redraw would overwrite whatever
        // the user copied elsewhere since the last crop.
        Preview()->SetPicture(m_document.Image());
    }
}

void PictaroFrame::OnShow(wxShowEvent& event) {
    wxLogMessage("Show");
    event.Skip();
}

void PictaroFrame::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool globalKeys = m_config.GetSettings().UseHotKey.Read();
    // The overlay's modal run and the clipboard's wait run after the key's handling: a nested
    // event loop inside it makes the toolkit hand the same key on to every parent window again.
    // The keys handled here go no further.
    if (key == 'V' && event.ControlDown()) {
        CallAfter([this] { PasteFromClipboard(); });
    } else if (key == WXK_F1) {
        if (!m_box.HasBorder()) {
            CallAfter([this] {
                wxCommandEvent click = ButtonClick();
                OnButtonSelect(click);
            });
        }
    } else if (key == WXK_F2 && !globalKeys) {
        RunCrop();
    } else if (key == WXK_F3 && !globalKeys) {
        RunExport();
    } else {
        event.Skip();
    }
}

// A picture on the clipboard goes through the same checks as a dropped file; anything else
// there is left alone without a word.
void PictaroFrame::PasteFromClipboard() {
    const DroppedPicture pasted = ReadClipboardPicture();
    if (pasted.status.empty()) return;
    if (pasted.Accepted()) {
        m_document.Replace(wxBitmap(pasted.image));
        EnableImageButtons();
        RequestRedraw();
    }
    ShowStatus(pasted.status);
}

void PictaroFrame::OnDrop(const DroppedPicture& dropped) {
    ShowStatus(wxString());
    if (dropped.Accepted()) AcceptNewPicture(wxBitmap(dropped.image));
    ShowStatus(dropped.status);
}

void PictaroFrame::OnProgramEvent(wxCommandEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == EVT_BORDER_MOVED) {
        // A border that has gone since the event was queued must not be read.
        if (!m_box.HasBorder() || event.GetEventObject() != m_box.Border()) return;
        m_box.FollowBorder();
        ShowSelectionStatus();
    } else if (type == EVT_BORDER_CLOSED) {
        m_box.ForgetBorder();
        SetBorderMode(false);
        Button(CommandPane::kAdjust)->SetFocus();
    } else if (type == EVT_GLOBAL_HOTKEY) {
        if (event.GetInt() == kHotKeyF2) RunCrop();
        if (event.GetInt() == kHotKeyF3) RunExport();
    }
}

void PictaroFrame::OnPreviewMouse(wxMouseEvent& event) {
    if (event.LeftDClick()) {
        OpenImageEditor();
        return;
    }
    if (!event.ControlDown()) return;
    const wxBitmap pixel = CaptureScreenRect(wxRect(PointerPosition(), wxSize(1, 1)));
    if (!pixel.IsOk()) return;
    const wxImage image = pixel.ConvertToImage();
    ShowStatus(wxString::Format("#%02X%02X%02X", image.GetRed(0, 0), image.GetGreen(0, 0),
                                image.GetBlue(0, 0)));
}

void PictaroFrame::OpenImageEditor() {
    if (!m_document.HasImage()) {
        ShowStatus(_("错误: 请先截图"));
        return;
    }
    SelectionRect box = m_box.Selection();
    if (box.IsEmpty()) {
        box = kDefaultBox;
        ShowStatus(DefaultEditorBoxText());
    } else {
        ShowSelectionStatus();
    }
    ImageEditDialog editor(m_config.GetAddresses().imageEditHelp, this, wxID_ANY, _("查看"),
                           wxDefaultPosition, kMainWindowSize);
    PlaceOver(&editor, this);
    editor.SetImage(m_document.Image());
    editor.SetSelection(box);
    editor.ShowModal();
    if (!m_document.ApplyEdit(editor.GetImage())) return;
    m_undoItem->Enable();
    RequestRedraw();
}

void PictaroFrame::OnAnimationClick() {
    OpenWebAddress(m_config.GetAddresses().docSiteCopy);
}

void PictaroFrame::OnMenuUser(wxCommandEvent&) {
    const BaseAddress service = ServiceAddress();
    RunDialogOver<UserDialog>(this, _("用户"), m_config, service);
}

// The border would stand on top of the dialog; it is back once the dialog closes.
void PictaroFrame::OnMenuUpload(wxCommandEvent&) {
    if (!m_document.HasImage()) {
        ShowStatus(_("上传错误: 图片异常"));
        return;
    }
    if (!m_uploadDialog) {
        m_uploadDialog = new UploadDialog(m_config, ServiceAddress(), this, wxID_ANY, _("上传分享"),
                                          wxDefaultPosition, kMainWindowSize);
        PlaceOver(m_uploadDialog, this);
    } else {
        // Sized once: GTK takes a size given to a hidden dialog again for its inside.
        m_uploadDialog->Move(PlacedPosition(*this));
    }
    m_uploadDialog->SetBitmap(m_document.Image());
    if (m_box.HasBorder()) m_box.Border()->Hide();
    m_uploadDialog->ShowModal();
    if (m_box.HasBorder()) m_box.Border()->Show();
}

void PictaroFrame::OnMenuGallery(wxCommandEvent&) {
    OpenWebAddress(m_config.GetAddresses().gallerySite);
}

void PictaroFrame::OnMenuUndo(wxCommandEvent&) {
    m_undoItem->Enable(false);
    m_document.Undo();
    RequestRedraw();
}

void PictaroFrame::OnMenuSettings(wxCommandEvent&) {
    RunDialogOver<SettingDialog>(this, _("设置"), m_config.GetSettings(), m_config.GetPaths());
}

void PictaroFrame::OnMenuAbout(wxCommandEvent&) {
    RunDialogOver<AboutDialog>(this, _("关于"), m_config.GetAddresses().supportPage);
}

void PictaroFrame::OnMenuHelp(wxCommandEvent&) {
    OpenWebAddress(m_config.GetAddresses().docSite);
}

void PictaroFrame::OnMenuExportLocation(wxCommandEvent&) {
    const wxString folder = m_config.GetPaths().ExportFolder();
    OpenFolder(wxDirExists(folder) ? folder : wxGetCwd());
}

// The store is emptied and left holding only the cleared box before the new copy starts; from
// then on it belongs to the new copy, which writes its defaults, so this one writes no more.
void PictaroFrame::OnMenuReset(wxCommandEvent&) {
    // The button labels in the program's language, not the toolkit's stock ones of the locale.
    wxMessageDialog question(this, _("确定重置并重启程序?"), _("重置"), wxYES_NO);
    question.SetYesNoLabels(_("是"), _("否"));
    if (question.ShowModal() != wxID_YES) return;
    // The worker would write its keys into the emptied store.
    m_updater.Stop();
    Settings& settings = m_config.GetSettings();
    m_box.Select({});
    if (!settings.Store().DeleteAll() || !settings.CropRect.Write({})) {
        ShowStatus(_("错误: 无法清除设置"));
        return;
    }
    if (!m_restartProgram || !m_restartProgram()) {
        ShowStatus(_("错误: 无法重启程序"));
        return;
    }
    m_handedOver = true;
    Close(false);
}

void PictaroFrame::OnMenuEditImage(wxCommandEvent&) {
    const ExternalEditResult result = EditInExternalEditor(
        m_document.Image(), m_config.GetSettings().DefaultEditor.Read(),
        m_config.GetPaths().EditorTempFile(), [this](const wxString& text) { ShowStatus(text); });
    if (result.changed) ReplaceWorkingImage(result.picture);
}

void PictaroFrame::OnMenuMultiExport(wxCommandEvent&) {
    const IconScaling scaling =
        m_config.GetSettings().SmoothScaling.Read() ? IconScaling::Smooth : IconScaling::Nearest;
    ShowStatus(ExportMultipleSizes(m_document.Image(), m_config.GetPaths(), scaling));
}

// The text recognition window takes this window's place until it is hidden again.
void PictaroFrame::OnMenuOCR(wxCommandEvent&) {
    if (!m_ocrDialog) {
        m_ocrDialog = new OCRDialog(m_config, this, wxID_ANY, _("文字识别 OCR"), wxDefaultPosition,
                                    wxSize(512, 460),
                                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP);
    }
    if (m_box.HasBorder()) {
        m_box.DestroyBorder();
        SetBorderMode(false);
    }
    ShowAt(*m_ocrDialog, PlacedPosition(*this));
    Hide();
}

void PictaroFrame::OnButtonExport(wxCommandEvent&) {
    RunExport();
}

void PictaroFrame::RunExport() {
    ShowStatus(ExportSingleImage(m_document.Image(), m_config.GetPaths()));
}

void PictaroFrame::OnClose(wxCloseEvent&) {
    // At once, not when the window is finally deleted: a download must not outlast the window.
    m_updater.Stop();
    m_box.DestroyBorder();
    if (!m_handedOver) {
        RectSetting& stored = m_config.GetSettings().CropRect;
        const SelectionRect& selection = m_box.Selection();
        if (!stored.Write(selection.IsEmpty() ? stored.Read() : selection)) {
            wxLogWarning("The selection could not be saved.");
        }
    }
    Destroy();
}

// Selection box and crop modes.

void PictaroFrame::ShowSelectionStatus() {
    ShowStatus(CoordinatesText(m_box.Selection()));
}

void PictaroFrame::SetBorderMode(bool on) {
    Button(CommandPane::kAdjust)->Enable(!on);
    Button(CommandPane::kSelect)->Enable(!on);
    m_editImageItem->Enable(!on);
    Button(CommandPane::kEnlarge)->Enable(on);
    Button(CommandPane::kShrink)->Enable(on);
    Button(CommandPane::kExport)
        ->Enable(!(m_box.HasBorder() && m_config.GetSettings().ExportWhenCrop.Read()));
}

void PictaroFrame::OnButtonAdjust(wxCommandEvent&) {
    // A second border would be one the program no longer knows, left on the screen.
    if (m_box.HasBorder()) {
        m_box.Border()->Raise();
        return;
    }
    if (m_box.ShowBorder()) ShowStatus(DefaultBorderText());
    m_box.Border()->Bind(wxEVT_CHAR_HOOK, &PictaroFrame::OnCharHook, this);
    SetBorderMode(true);
}

void PictaroFrame::OnButtonEnlarge(wxCommandEvent&) {
    StepBox(true);
}

void PictaroFrame::OnButtonShrink(wxCommandEvent&) {
    StepBox(false);
}

void PictaroFrame::StepBox(bool enlarge) {
    if (m_box.Step(enlarge, m_config.GetSettings().CropMode.Read())) ShowSelectionStatus();
}

void PictaroFrame::OnMenuCropMode(wxCommandEvent& event) {
    const int id = event.GetId();
    m_squareItem->Check(id == m_squareItem->GetId());
    m_horizontalItem->Check(id == m_horizontalItem->GetId());
    m_verticalItem->Check(id == m_verticalItem->GetId());
    // For this run only: the stored mode is the one the program starts in.
    m_config.GetSettings().CropMode.Set(id == m_squareItem->GetId()       ? kCropSquare
                                        : id == m_horizontalItem->GetId() ? kCropHorizontal
                                                                          : kCropVertical);
}

void PictaroFrame::OnMenuLoadBox(wxCommandEvent&) {
    m_box.Select(m_config.GetSettings().CropRect.Read());
    EnableImageButtons();
    const SelectionRect& box = m_box.Selection();
    ShowStatus(wxString::Format(_("载入选框-长宽(%d, %d)"), box.width, box.height));
    CaptureSelection();
}

// Capture.

void PictaroFrame::OnButtonSelect(wxCommandEvent&) {
    const std::optional<FramedArea> framed = FrameAreaOnScreen(this);
    if (!framed) return;
    m_box.Select(framed->area);
    if (m_box.Selection().IsEmpty()) {
        ShowStatus(_("错误: 区域为空"));
        return;
    }
    CaptureSelection(framed->frozenScreen);
    EnableImageButtons();
    ShowSelectionStatus();
}

void PictaroFrame::OnButtonCrop(wxCommandEvent&) {
    RunCrop();
}

void PictaroFrame::RunCrop() {
    CaptureSelection();
    if (m_config.GetSettings().ExportWhenCrop.Read()) RunExport();
}

bool PictaroFrame::CaptureSelection(const wxBitmap& frozenScreen) {
    const SelectionCapture capture =
        CaptureSelectionRect(m_box.Selection(), m_box.Border(), frozenScreen);
    if (!capture.Ok()) {
        ShowStatus(capture.error);
        return false;
    }
    m_document.Replace(capture.picture);
    ShowWorkingImage();
    return true;
}
