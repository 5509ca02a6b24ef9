#include "frame/PictaroFrame.h"

#include <algorithm>
#include <array>

#include <wx/animate.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include "widgets/PendingEvents.h"
#include "core/PictaroConfig.h"
#include "base/Translate.h"
#include "capture/BorderDialog.h"
#include "capture/HotKeyHook.h"
#include "core/ProgramEvents.h"
#include "platform/ScreenCapture.h"
#include "capture/ScreenshotDialog.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/SettingDialog.h"
#include "base/BoxLadder.h"
#include "base/FontScale.h"
#include "widgets/DisplayFont.h"
#include "widgets/PicturePanel.h"
#include "widgets/StatusColour.h"
#include "platform/WebAddress.h"
#include "editor/ExternalEditor.h"
#include "editor/ImageEditDialog.h"
#include "core/MultiSizeExport.h"
#include "widgets/PictaroDropTarget.h"
#include "base/PictureCompare.h"
#include "core/SingleExport.h"
#include "platform/DesktopHandOff.h"
#include "platform/ProcessLauncher.h"
#include "resources/EmbeddedResources.h"
#include "resources/ResourceImages.h"

namespace {

constexpr int kPreviewSide = 256;
constexpr int kButtonPadding = 8;
constexpr double kSmallestButtonPoints = 6;
constexpr int kSettleRounds = 10;
const SelectionRect kDefaultBox{0, 0, 512, 512};

// Dialogs of the main window open over it, at its position and size, and run modally.
template <typename Dialog>
void RunDialogOver(wxFrame* frame, PictaroConfig& config, const wxString& title) {
    Dialog dialog(config, frame, wxID_ANY, title, wxDefaultPosition, wxSize(510, 460),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dialog.SetPosition(frame->GetPosition());
    dialog.SetSize(frame->GetSize());
    dialog.ShowModal();
}

wxCommandEvent ButtonClick() { return wxCommandEvent(wxEVT_BUTTON, 0); }

// The factor that makes every label fit its button with `font`: 1 when they all fit already.
double LabelsFitFactor(const std::array<wxButton*, 6>& buttons, const wxFont& font) {
    double factor = 1.0;
    for (wxButton* button : buttons) {
        int width = 0;
        int height = 0;
        button->GetTextExtent(button->GetLabel(), &width, &height, nullptr, nullptr, &font);
        factor = std::min(factor, ShrinkFactorToFit(width, button->GetSize().x - kButtonPadding));
    }
    return factor;
}

}  // namespace

PictaroFrame::PictaroFrame(PictaroConfig& config, std::function<void()> releaseInstanceLock,
                           wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, id, title, pos, size, wxCAPTION | wxCLOSE_BOX | wxTAB_TRAVERSAL, "frame"),
      m_config(config),
      m_releaseInstanceLock(std::move(releaseInstanceLock)),
      m_startupTimer(this),
      m_updateTimer(this),
      m_redrawTimer(this) {
    BuildLayout();
    BuildMenus();
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    Centre();
    BindEvents();
    m_userItem->Enable(false);
    m_undoItem->Enable(false);
    CompleteSetup();
    FitLeftPaneToButtons();
}

PictaroFrame::~PictaroFrame() { StopHotKeyHook(); }

void PictaroFrame::BuildLayout() {
    m_leftPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL, "panel");
    const wxSize big(64, 64);
    const wxSize small(32, 32);
    m_selectButton = new wxButton(m_leftPanel, wxID_ANY, _("选框"), wxDefaultPosition, big,
                                  wxBU_EXACTFIT, wxDefaultValidator, "select");
    m_adjustButton = new wxButton(m_leftPanel, wxID_ANY, _("调框"), wxDefaultPosition, big,
                                  wxBU_EXACTFIT, wxDefaultValidator, "adjust");
    m_enlargeButton = new wxButton(m_leftPanel, wxID_ANY, "+", wxDefaultPosition, small,
                                  wxBU_EXACTFIT, wxDefaultValidator, "enlarge");
    m_shrinkButton = new wxButton(m_leftPanel, wxID_ANY, "-", wxDefaultPosition, small,
                                  wxBU_EXACTFIT, wxDefaultValidator, "shrink");
    m_cropButton = new wxButton(m_leftPanel, wxID_ANY, _("截取"), wxDefaultPosition, big,
                                  wxBU_EXACTFIT, wxDefaultValidator, "crop");
    m_exportButton = new wxButton(m_leftPanel, wxID_ANY, _("导出"), wxDefaultPosition, big,
                                  wxBU_EXACTFIT, wxDefaultValidator, "export");
    m_selectButton->SetToolTip(_("选择截图区域"));
    m_adjustButton->SetToolTip(_("显示调整选框"));
    m_enlargeButton->SetToolTip(_("放大选框"));
    m_shrinkButton->SetToolTip(_("缩小选框"));
    m_cropButton->SetToolTip(_("截取图片"));
    m_exportButton->SetToolTip(_("导出图片"));

    auto* stepSizer = new wxBoxSizer(wxVERTICAL);
    stepSizer->Add(m_enlargeButton, wxSizerFlags().Border(wxALL, 3));
    stepSizer->Add(m_shrinkButton, wxSizerFlags().Border(wxALL, 3));
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(m_selectButton, wxSizerFlags().Border(wxALL, 5));
    buttonRow->Add(m_adjustButton, wxSizerFlags().Border(wxALL, 5));
    buttonRow->Add(stepSizer, wxSizerFlags(0).Expand());
    buttonRow->Add(m_cropButton, wxSizerFlags().Border(wxALL, 5));
    buttonRow->Add(m_exportButton, wxSizerFlags().Border(wxALL, 5));

    m_preview = new PicturePanel(m_leftPanel, wxSize(kPreviewSide, kPreviewSide),
                                 PicturePanel::Fit::ShrinkLongSide);
    m_preview->SetName("preview");
    auto* previewRow = new wxBoxSizer(wxVERTICAL);
    previewRow->Add(m_preview, wxSizerFlags().Border(wxALL, 5));

    auto* leftSizer = new wxBoxSizer(wxVERTICAL);
    leftSizer->Add(buttonRow, wxSizerFlags(1).Expand());
    leftSizer->Add(previewRow, wxSizerFlags(0).Expand());
    m_leftPanel->SetSizer(leftSizer);

    m_rightPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxTAB_TRAVERSAL, "panel");
    m_helpAnimation = new wxAnimationCtrl(m_rightPanel, wxID_ANY, wxNullAnimation,
                                          wxDefaultPosition, wxSize(144, 81));
    m_sidePicture = new PicturePanel(m_rightPanel, wxSize(-1, kPreviewSide),
                                     PicturePanel::Fit::FillWidth);
    auto* helpColumn = new wxBoxSizer(wxVERTICAL);
    helpColumn->Add(m_helpAnimation, wxSizerFlags().Expand().Border(wxALL, 5));
    helpColumn->AddStretchSpacer(1);
    helpColumn->Add(m_sidePicture, wxSizerFlags().Expand().Border(wxALL, 5));
    auto* rightSizer = new wxBoxSizer(wxHORIZONTAL);
    rightSizer->Add(new wxStaticLine(m_rightPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxLI_VERTICAL),
                    wxSizerFlags(0).Expand().Border(wxALL, 1));
    rightSizer->Add(helpColumn, wxSizerFlags(1).Expand());
    m_rightPanel->SetSizer(rightSizer);

    // Two panes side by side with a fixed division. The toolkit's splitter without a sash gives
    // the same picture, but on GTK it builds hidden widgets to measure the sash it never shows:
    // about 5 % of the start-up and 0.4 MB.
    auto* frameSizer = new wxBoxSizer(wxHORIZONTAL);
    frameSizer->Add(m_leftPanel, wxSizerFlags(0).Expand());
    frameSizer->Add(m_rightPanel, wxSizerFlags(1).Expand());
    SetSizer(frameSizer);
    Layout();
}

// The left pane ends 5 pixels after the export button, so it just fits the button row.
void PictaroFrame::FitLeftPaneToButtons() {
    m_leftPanel->SetMinSize(
        wxSize(m_exportButton->GetPosition().x + m_exportButton->GetSize().x + 5, -1));
    Layout();
}

void PictaroFrame::BuildMenus() {
    auto* file = new wxMenu;
    m_userItem = file->Append(wxID_ANY, _("用户"));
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
    Bind(wxEVT_MENU, &PictaroFrame::OnMenuHelp, this, wxID_HELP);
    Bind(wxEVT_MENU, &PictaroFrame::OnMenuAbout, this, wxID_ABOUT);

    m_selectButton->Bind(wxEVT_BUTTON, &PictaroFrame::OnButtonSelect, this);
    m_adjustButton->Bind(wxEVT_BUTTON, &PictaroFrame::OnButtonAdjust, this);
    m_enlargeButton->Bind(wxEVT_BUTTON, &PictaroFrame::OnButtonEnlarge, this);
    m_shrinkButton->Bind(wxEVT_BUTTON, &PictaroFrame::OnButtonShrink, this);
    m_cropButton->Bind(wxEVT_BUTTON, &PictaroFrame::OnButtonCrop, this);
    m_exportButton->Bind(wxEVT_BUTTON, &PictaroFrame::OnButtonExport, this);
    m_preview->Bind(wxEVT_LEFT_UP, &PictaroFrame::OnPreviewMouse, this);
    m_preview->Bind(wxEVT_LEFT_DCLICK, &PictaroFrame::OnPreviewMouse, this);
    m_helpAnimation->Bind(wxEVT_LEFT_UP, &PictaroFrame::OnAnimationClick, this);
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
    ScaleButtonFonts();
    m_preview->SetDropTarget(
        new PictaroDropTarget(true, [this](const DroppedPicture& dropped) { OnDrop(dropped); }));
    m_normalStatusColour = GetStatusBar()->GetBackgroundColour();
    const int mode = m_config.cropMode;
    m_squareItem->Check(mode == kCropSquare);
    m_horizontalItem->Check(mode == kCropHorizontal);
    m_verticalItem->Check(mode == kCropVertical);
    if (m_config.useHotKey) StartHotKeyHook();
    SetBorderMode(false);
    m_adjustButton->Disable();
    m_cropButton->Disable();
    m_exportButton->Disable();
    m_startupTimer.StartOnce(1);
    m_updateTimer.StartOnce(3000);
    SetIcons(LoadWindowIcons());
}

// Longer labels (English ones) would not fit the square buttons at the scaled size, so the
// font shrinks until every label fits. Each size tried costs a glyph load of every letter, so
// the size comes from one measurement, a little under it so that rounding rarely asks for
// another step. Giving a font to a GTK button relayouts it, so that happens once.
void PictaroFrame::ScaleButtonFonts() {
    const std::array<wxButton*, 6> buttons = {m_selectButton, m_adjustButton,  m_cropButton,
                                              m_exportButton, m_enlargeButton, m_shrinkButton};
    wxFont font = ScaledForDisplay(m_selectButton->GetFont(), DisplayScaleOf(this));
    double factor = LabelsFitFactor(buttons, font);
    while (factor < 1.0 && font.GetFractionalPointSize() > kSmallestButtonPoints) {
        const double smallest = kSmallestButtonPoints / font.GetFractionalPointSize();
        font = font.Scaled(static_cast<float>(std::max(smallest, std::min(factor * 0.98, 0.95))));
        factor = LabelsFitFactor(buttons, font);
    }
    for (wxButton* button : buttons) button->SetFont(font);
}

void PictaroFrame::ShowStatus(const wxString& text) {
    ApplyStatusColour(GetStatusBar(), text, _("错误"), m_normalStatusColour, true);
    SetStatusText(text);
}

void PictaroFrame::ShowWorkingImage() {
    if (!m_workingImage.IsOk()) {
        ShowStatus(_("错误: 图片异常"));
        return;
    }
    if (m_config.useClipboard && wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxBitmapDataObject(m_workingImage));
        wxTheClipboard->Close();
    }
    m_preview->SetPicture(m_workingImage);
}

void PictaroFrame::AcceptNewPicture(const wxBitmap& picture) {
    m_workingImage = picture;
    EnableImageButtons();
    ShowWorkingImage();
}

void PictaroFrame::ReplaceWorkingImage(const wxBitmap& picture) {
    m_workingImage = picture;
    ShowWorkingImage();
}

void PictaroFrame::EnableImageButtons() {
    m_adjustButton->Enable();
    m_cropButton->Enable();
    m_exportButton->Enable();
}

void PictaroFrame::RequestRedraw() { m_redrawTimer.StartOnce(1); }

void PictaroFrame::OnTimer(wxTimerEvent& event) {
    if (&event.GetTimer() == &m_startupTimer) {
        OnStartupTimer();
    } else if (&event.GetTimer() == &m_updateTimer) {
        m_helpAnimation->Play();
    } else if (&event.GetTimer() == &m_redrawTimer) {
        // Only the preview: copying to the clipboard on every redraw would overwrite whatever
        // the user copied elsewhere since the last crop.
        m_preview->SetPicture(m_workingImage);
    }
}

void PictaroFrame::OnStartupTimer() {
    // The timer comes due before the toolkit has sent the shown window to the X server; paint
    // it now, so that the loading below does not keep the window from appearing.
    Update();
    LoadHelpAnimation();
    DrawSidePicture();
}

void PictaroFrame::LoadHelpAnimation() {
    const wxString path = m_config.HelpAnimationPath();
    if (wxFileExists(path) && m_helpAnimation->LoadFile(path)) return;
    const ResourceBytes gif = FindEmbeddedResource("IDR_HELPGIF");
    if (!gif.data) return;
    wxFile file;
    if (file.Create(path, true) && file.Write(gif.data, gif.size) == gif.size) {
        file.Close();
        m_helpAnimation->LoadFile(path);
    }
}

void PictaroFrame::DrawSidePicture() {
    const wxImage side = LoadResourceImage("IDB_SideImage");
    if (side.IsOk()) m_sidePicture->SetPicture(wxBitmap(side));
}

void PictaroFrame::OnShow(wxShowEvent& event) {
    wxLogMessage("Show");
    event.Skip();
}

void PictaroFrame::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == 'V' && event.ControlDown()) {
        PasteFromClipboard();
    } else if (key == WXK_F1) {
        if (!m_border) {
            wxCommandEvent click = ButtonClick();
            OnButtonSelect(click);
        }
    } else if (key == WXK_F2) {
        if (!m_config.useHotKey) RunCrop();
    } else if (key == WXK_F3) {
        if (!m_config.useHotKey) RunExport();
    }
    event.Skip();
}

void PictaroFrame::PasteFromClipboard() {
    if (!wxTheClipboard->Open()) return;
    wxBitmapDataObject data;
    const bool pasted = wxTheClipboard->IsSupported(wxDF_BITMAP) && wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    if (!pasted || !data.GetBitmap().IsOk()) return;
    m_workingImage = data.GetBitmap();
    EnableImageButtons();
    RequestRedraw();
    ShowStatus(_("从剪切板复制成功"));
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
        if (!m_border || event.GetEventObject() != m_border) return;
        SelectBorderArea();
    } else if (type == EVT_BORDER_CLOSED) {
        m_border = nullptr;
        SetBorderMode(false);
        m_adjustButton->SetFocus();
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
    const wxBitmap pixel = CaptureScreenRect(wxRect(wxGetMousePosition(), wxSize(1, 1)));
    if (!pixel.IsOk()) return;
    const wxImage image = pixel.ConvertToImage();
    ShowStatus(wxString::Format("#%02X%02X%02X", image.GetRed(0, 0), image.GetGreen(0, 0),
                                image.GetBlue(0, 0)));
}

void PictaroFrame::OpenImageEditor() {
    if (!m_workingImage.IsOk()) {
        ShowStatus(_("错误: 请先截图"));
        return;
    }
    SelectionRect box = m_selection;
    if (box.IsEmpty()) {
        box = kDefaultBox;
        ShowStatus(_("选框设为默认 512 x 512"));
    } else {
        ShowSelectionStatus();
    }
    ImageEditDialog editor(m_config.imageEditHelp, this, wxID_ANY, _("查看"), wxDefaultPosition, wxSize(510, 460));
    editor.SetPosition(GetPosition());
    editor.SetSize(GetSize());
    editor.SetImage(m_workingImage);
    editor.SetSelection(box);
    editor.ShowModal();
    if (SamePicture(editor.GetImage(), m_workingImage)) return;
    m_undoImage = m_workingImage;
    m_workingImage = editor.GetImage();
    m_undoItem->Enable();
    RequestRedraw();
}

void PictaroFrame::OnAnimationClick(wxMouseEvent& event) {
    OpenWebAddress(m_config.docSiteCopy);
    event.Skip();
}

void PictaroFrame::OnMenuUser(wxCommandEvent&) {}

void PictaroFrame::OnMenuUndo(wxCommandEvent&) {
    m_undoItem->Enable(false);
    m_workingImage = m_undoImage;
    m_undoImage = wxBitmap();
    RequestRedraw();
}

void PictaroFrame::OnMenuSettings(wxCommandEvent&) {
    RunDialogOver<SettingDialog>(this, m_config, _("设置"));
}

void PictaroFrame::OnMenuAbout(wxCommandEvent&) { RunDialogOver<AboutDialog>(this, m_config, _("关于")); }

void PictaroFrame::OnMenuHelp(wxCommandEvent&) { OpenWebAddress(m_config.docSite); }

void PictaroFrame::OnMenuExportLocation(wxCommandEvent&) {
    const wxString folder = m_config.programFolder + "/PictaroExport";
    OpenFolder(wxDirExists(folder) ? folder : wxGetCwd());
}

void PictaroFrame::OnMenuReset(wxCommandEvent&) {
    if (wxMessageBox(_("确定重置并重启程序?"), _("重置"), wxYES_NO, this) != wxYES) return;
    PictaroConfig& config = m_config;
    config.Store().DeleteAll();
    if (m_releaseInstanceLock) m_releaseInstanceLock();
    LaunchDetached({std::string(config.programFile.fn_str())});
    m_selection = {};
    config.cropRect = {};
    Close(false);
}

void PictaroFrame::OnMenuEditImage(wxCommandEvent&) {
    const ExternalEditResult result = EditInExternalEditor(
        m_workingImage, m_config, [this](const wxString& text) { ShowStatus(text); });
    if (result.changed) ReplaceWorkingImage(result.picture);
}

void PictaroFrame::OnMenuMultiExport(wxCommandEvent&) {
    ShowStatus(ExportMultipleSizes(m_workingImage, m_config));
}

void PictaroFrame::OnButtonExport(wxCommandEvent&) { RunExport(); }

void PictaroFrame::RunExport() { ShowStatus(ExportSingleImage(m_workingImage, m_config)); }

void PictaroFrame::OnClose(wxCloseEvent&) {
    if (m_border) {
        m_border->Destroy();
        m_border = nullptr;
    }
    PictaroConfig& config = m_config;
    if (m_selection.width > 0 && m_selection.height > 0) config.cropRect = m_selection;
    config.SaveCropRect();
    Destroy();
}

// Selection box and crop modes.

void PictaroFrame::ShowSelectionStatus() {
    ShowStatus(wxString::Format(_("坐标 (%d, %d) 长宽 (%d, %d)"), m_selection.x, m_selection.y,
                                m_selection.width, m_selection.height));
}

void PictaroFrame::SetBorderMode(bool on) {
    m_adjustButton->Enable(!on);
    m_selectButton->Enable(!on);
    m_editImageItem->Enable(!on);
    m_enlargeButton->Enable(on);
    m_shrinkButton->Enable(on);
    m_exportButton->Enable(!(m_border && m_config.exportWhenCrop));
}

void PictaroFrame::OnButtonAdjust(wxCommandEvent&) {
    if (m_selection.IsEmpty()) {
        m_selection = kDefaultBox;
        ShowStatus(_("选框为空, 设定默认 512 * 512"));
    }
    m_border = new BorderDialog(this, wxString());
    m_border->SetSize(m_selection.width, m_selection.height);
    m_border->Move(m_selection.x, m_selection.y);
    m_border->Bind(wxEVT_CHAR_HOOK, &PictaroFrame::OnCharHook, this);
    m_border->Show();
    SetBorderMode(true);
}

void PictaroFrame::OnButtonEnlarge(wxCommandEvent&) { StepBox(true); }

void PictaroFrame::OnButtonShrink(wxCommandEvent&) { StepBox(false); }

void PictaroFrame::StepBox(bool enlarge) {
    if (!m_border) return;
    const wxSize size = m_border->GetSize();
    const BoxSize current{size.x, size.y};
    const std::optional<BoxSize> next = enlarge ? EnlargedBox(m_config.cropMode, current)
                                                : ShrunkBox(m_config.cropMode, current);
    if (!next) return;
    if (!(*next == current)) ResizeBorder(next->width, next->height);
    SelectBorderArea();
}

// The selection follows the border wherever it was moved or stepped to.
void PictaroFrame::SelectBorderArea() {
    const wxRect rect = m_border->GetRect();
    m_selection = {rect.x, rect.y, rect.width, rect.height};
    ShowSelectionStatus();
}

// Briefly opaque, so the outline is repainted cleanly around the new size.
void PictaroFrame::ResizeBorder(int width, int height) {
    m_border->SetTransparent(255);
    m_border->SetTransparent(BorderDialog::kAlpha);
    m_border->SetSize(width, height);
}

void PictaroFrame::OnMenuCropMode(wxCommandEvent& event) {
    const int id = event.GetId();
    m_squareItem->Check(id == m_squareItem->GetId());
    m_horizontalItem->Check(id == m_horizontalItem->GetId());
    m_verticalItem->Check(id == m_verticalItem->GetId());
    m_config.cropMode = id == m_squareItem->GetId()       ? kCropSquare
                        : id == m_horizontalItem->GetId() ? kCropHorizontal
                                                          : kCropVertical;
}

void PictaroFrame::OnMenuLoadBox(wxCommandEvent&) {
    m_selection = m_config.cropRect;
    EnableImageButtons();
    ShowStatus(wxString::Format(_("载入选框-长宽(%d, %d)"), m_selection.width, m_selection.height));
    CaptureSelection();
}

// Capture.

void PictaroFrame::OnButtonSelect(wxCommandEvent&) {
    ScreenshotDialog overlay(this, wxString());
    overlay.Move(0, 0);
    overlay.SetFocus();
    if (overlay.ShowModal() != wxID_OK) return;
    m_selection = overlay.ChosenArea();
    if (m_selection.IsEmpty()) {
        ShowStatus(_("错误: 区域为空"));
        return;
    }
    // Cut from the frozen copy: it is exactly what the user framed, and the windows under the
    // overlay may not have repainted yet on a desktop without a compositor.
    CaptureSelection(overlay.FrozenScreen());
    EnableImageButtons();
    ShowSelectionStatus();
}

void PictaroFrame::OnButtonCrop(wxCommandEvent&) { RunCrop(); }

void PictaroFrame::RunCrop() {
    CaptureSelection();
    if (m_config.exportWhenCrop) RunExport();
}

bool PictaroFrame::CaptureSelection(const wxBitmap& frozenScreen) {
    if (m_selection.IsEmpty()) {
        ShowStatus(_("错误: 区域为空"));
        return false;
    }
    const wxSize screen = GetScreenSize();
    const SelectionRect& s = m_selection;
    if (s.x < 0 || s.y < 0 || s.x + s.width > screen.x || s.y + s.height > screen.y) {
        ShowStatus(_("错误: 区域超出屏幕范围"));
        return false;
    }
    const wxRect rect(s.x, s.y, s.width, s.height);
    if (frozenScreen.IsOk()) {
        m_workingImage = wxRect(frozenScreen.GetSize()).Contains(rect)
                             ? frozenScreen.GetSubBitmap(rect)
                             : wxBitmap();
    } else {
        m_workingImage = CaptureLiveScreen(rect);
    }
    if (!m_workingImage.IsOk()) {
        ShowStatus(_("错误: 图片异常"));
        return false;
    }
    ShowWorkingImage();
    return true;
}

wxBitmap PictaroFrame::CaptureLiveScreen(const wxRect& rect) {
    const bool borderShown = m_border && m_border->IsShown();
    if (!borderShown) return CaptureScreenRect(rect);
    m_border->Hide();
    RepaintOwnWindows(rect);
    WaitForScreenToSettle();
    const wxBitmap captured = CaptureScreenRect(rect);
    m_border->Show();
    return captured;
}

// Our own windows under the border (the main window itself, say) repaint the strip it
// covered right now rather than whenever the toolkit gets to it.
void PictaroFrame::RepaintOwnWindows(const wxRect& screenRect) {
    for (wxWindow* window : wxTopLevelWindows) {
        if (window == m_border || !window->IsShownOnScreen()) continue;
        const wxRect client(window->ScreenToClient(screenRect.GetPosition()), screenRect.GetSize());
        window->RefreshRect(client, false);
        window->Update();
    }
}

// Without a compositor, the windows under the border repaint the strip it covered on their
// own time; the pixels are read only once they have had a moment to do so.
void PictaroFrame::WaitForScreenToSettle() {
    for (int round = 0; round < kSettleRounds; ++round) {
        XSync(static_cast<Display*>(wxGetDisplay()), False);
        ProcessEventsExceptInput();
        wxMilliSleep(10);
    }
}
