/*
 * The text recognition window. A picture comes from a framed screen area, the adjustable border or
 * a dropped file, and it shows as a thumbnail. Recognise saves it as a PNG and starts a background
 * worker on it. FinishRecognition then fills the text box, appends a log record and enables
 * copying. UpdateButtons keeps the commands in line with whether a border is open and a worker
 * runs, and closing the window only hides it.
 */
#include "ocr/OCRDialog.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/datetime.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

#include "base/OcrLogRecord.h"
#include "base/SelectionTexts.h"
#include "base/TimeStamp.h"
#include "base/Translate.h"
#include "capture/BorderDialog.h"
#include "capture/FramedArea.h"
#include "capture/SelectionCapture.h"
#include "core/DroppedPicture.h"
#include "core/OcrRecognition.h"
#include "core/PictaroConfig.h"
#include "core/ProgramEvents.h"
#include "editor/ImageEditDialog.h"
#include "ocr/OCRDropTarget.h"
#include "platform/DesktopHandOff.h"
#include "platform/WindowPlacement.h"
#include "widgets/ButtonFonts.h"
#include "widgets/PicturePanel.h"
#include "widgets/StatusColour.h"
#include "widgets/WebLink.h"

namespace {

constexpr int kThumbnailSide = 128;
// The status line has a fixed width; with no auto-resize, longer text is cut with an ellipsis at
// the end.
constexpr int kStatusWidth = 482;
const wxSize kButtonSize(64, 64);
const wxSize kViewerSize(510, 460);

wxSizerFlags Bordered(int proportion = 0) {
    return wxSizerFlags(proportion).Border(wxALL, 5);
}

// What a worker hands back to the window.
struct Recognition {
    // False when the recognition failed; the result then carries the error text for the status
    // line.
    bool recognised = false;
    OCRResult result;
};

}  // namespace

OCRDialog::OCRDialog(PictaroConfig& config, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "ocr_dialog"), m_config(config), m_box(this) {
    BuildLayout();
    BindEvents();
    ScaleButtonFonts({m_select, m_adjust, m_recognise, m_oneClick, m_log, m_copy}, this);
    // Saved before any status is shown so that ShowStatus can go back from the error colour to
    // this one.
    m_normalStatusColour = m_status->GetForegroundColour();
    m_text->Clear();
    m_copy->Disable();
    // Nothing runs and no border is open yet, so select, adjust and recognise start enabled and
    // one-click disabled.
    UpdateButtons();
    m_thumbnail->SetDropTarget(new OCRDropTarget(this));
}

OCRDialog::~OCRDialog() {
    // The worker may still be reading the engine; it ends here, before the members go.
    m_recognition.Abort();
}

void OCRDialog::BuildLayout() {
    // All command buttons share the fixed 64 by 64 size; an empty tip leaves a button without a
    // tooltip.
    const auto button = [this](const wxString& label, const wxString& tip, const char* name) {
        auto* made = new wxButton(this, wxID_ANY, label, wxDefaultPosition, kButtonSize,
                                  wxBU_EXACTFIT, wxDefaultValidator, name);
        if (!tip.empty()) made->SetToolTip(tip);
        return made;
    };
    m_select = button(_("选框"), _("选择截图区域"), "select");
    m_adjust = button(_("调框"), _("显示调整选框"), "adjust");
    m_recognise = button(_("识别"), _("识别图片"), "recognize");
    m_oneClick = button(_("一键"), _("一键识别"), "one_click");
    m_log = button(_("日志"), wxString(), "log");
    m_copy = button(_("复制"), wxString(), "copy");

    auto* commandRow = new wxBoxSizer(wxHORIZONTAL);
    // Only the four capture and recognition commands sit above the text; log and copy go in the
    // right column.
    for (wxButton* command : {m_select, m_adjust, m_recognise, m_oneClick}) {
        commandRow->Add(command, Bordered());
    }
    m_text =
        new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2, wxDefaultValidator, "text");
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(commandRow);
    left->Add(m_text, Bordered(1).Expand());

    auto* helpRow = new wxBoxSizer(wxHORIZONTAL);
    helpRow->AddStretchSpacer();
    helpRow->Add(CreateWebLink(this, _("帮助"), m_config.GetAddresses().ocrHelp, "help"),
                 Bordered());
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(helpRow, wxSizerFlags().Expand());
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileRow->Add(m_log, Bordered());
    fileRow->Add(m_copy, Bordered());
    m_thumbnail = new PicturePanel(this, wxSize(kThumbnailSide, kThumbnailSide),
                                   PicturePanel::Fit::FillLongSide, wxBORDER_THEME, "thumbnail");
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(top, wxSizerFlags(1).Expand());
    right->Add(new wxStaticLine(this), Bordered().Expand());
    right->Add(fileRow);
    // This spacer and the help row share the spare height, so the thumbnail stays at the bottom of
    // the right column.
    right->AddStretchSpacer();
    right->Add(m_thumbnail, Bordered());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, wxSizerFlags(1).Expand());
    row->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
             Bordered().Expand());
    row->Add(right, wxSizerFlags(1).Expand());

    m_status =
        new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kStatusWidth, -1),
                         wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, "status");
    auto* statusRow = new wxBoxSizer(wxHORIZONTAL);
    statusRow->Add(m_status, Bordered(1).Expand());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(row, wxSizerFlags(1).Expand());
    sizer->Add(statusRow, wxSizerFlags(0).Expand());
    SetSizer(sizer);
    Layout();
    CentreOnScreen();
}

void OCRDialog::BindEvents() {
    m_select->Bind(wxEVT_BUTTON, &OCRDialog::OnSelect, this);
    m_adjust->Bind(wxEVT_BUTTON, &OCRDialog::OnAdjust, this);
    m_recognise->Bind(wxEVT_BUTTON, &OCRDialog::OnRecognise, this);
    m_oneClick->Bind(wxEVT_BUTTON, &OCRDialog::OnOneClick, this);
    m_log->Bind(wxEVT_BUTTON, &OCRDialog::OnShowLog, this);
    m_copy->Bind(wxEVT_BUTTON, &OCRDialog::OnCopy, this);
    m_thumbnail->Bind(wxEVT_LEFT_DCLICK, &OCRDialog::OnView, this);
    Bind(wxEVT_SHOW, &OCRDialog::OnShow, this);
    Bind(wxEVT_CLOSE_WINDOW, &OCRDialog::OnClose, this);
    // The border window reports its moves and its own closing through these events.
    Bind(EVT_BORDER_MOVED, &OCRDialog::OnBorderMoved, this);
    Bind(EVT_BORDER_CLOSED, &OCRDialog::OnBorderClosed, this);
}

// With the border up the window captures through it; while a recognition runs, nothing starts.
void OCRDialog::UpdateButtons() {
    const bool busy = m_recognition.IsRunning();
    const bool border = m_box.HasBorder();
    // Example: with a border open and no worker running, only one-click is enabled; with no
    // border, every button except one-click is enabled.
    m_select->Enable(!busy && !border);
    m_adjust->Enable(!busy && !border);
    m_recognise->Enable(!busy && !border);
    m_oneClick->Enable(!busy && border);
}

void OCRDialog::ShowStatus(const wxString& text) {
    // The colour is chosen from the text, with the error word and the saved normal colour as the
    // reference, before the label changes.
    ApplyStatusColour(m_status, text, _("错误"), m_normalStatusColour, false);
    m_status->SetLabelText(text);
}

void OCRDialog::OnSelect(wxCommandEvent&) {
    const std::optional<FramedArea> framed = FrameAreaOnScreen(this);
    // An empty result leaves the selection and the picture as they were.
    if (!framed) return;
    m_box.Select(framed->area);
    // The capture's own checks say when the area is empty.
    Capture(framed->frozenScreen);
}

void OCRDialog::OnAdjust(wxCommandEvent&) {
    // A true result means the selection was empty and the default box is in use, so the status
    // line says so.
    if (m_box.ShowBorder()) ShowStatus(DefaultBorderText());
    // With the border now open, the buttons switch to one-click only.
    UpdateButtons();
}

void OCRDialog::Capture(const wxBitmap& frozenScreen) {
    // The frozen screen from framing is used when one is given; OnOneClick passes none.
    const SelectionCapture capture =
        CaptureSelectionRect(m_box.Selection(), m_box.Border(), frozenScreen);
    if (!capture.Ok()) {
        // On failure the picture held so far stays.
        ShowStatus(capture.error);
        return;
    }
    SetImage(capture.picture);
}

void OCRDialog::SetImage(const wxBitmap& image) {
    m_image = image;
    // The thumbnail shows the same bitmap that a later recognition saves.
    m_thumbnail->SetPicture(m_image);
}

void OCRDialog::TakeDroppedPicture(const DroppedPicture& dropped) {
    ShowStatus(wxString());
    // A file that does not decode is refused: the picture held so far stays.
    if (dropped.Accepted()) SetImage(wxBitmap(dropped.image));
    ShowStatus(dropped.status);
}

void OCRDialog::OnRecognise(wxCommandEvent&) {
    Recognise();
}

// The border's picture first; the recognition runs on whatever the window then holds, also when
// the capture failed.
void OCRDialog::OnOneClick(wxCommandEvent&) {
    Capture();
    Recognise();
}

void OCRDialog::Recognise() {
    // Only one recognition runs at a time; a call while a worker runs does nothing.
    if (m_recognition.IsRunning()) return;
    ShowStatus(wxString());
    if (!m_image.IsOk()) {
        ShowStatus(_("错误: 图片异常"));
        return;
    }
    const ProgramPaths& paths = m_config.GetPaths();
    // If the folder cannot be made, the run ends with the status line left empty.
    if (!paths.MakeOcrImageFolder()) return;
    // The time stamp makes the file name, and the same name later goes into the log record.
    const wxString imageName = wxString::Format("Image_%s.png", MakeTimeStamp());
    const wxString path = paths.OcrImageFolder() + "/" + imageName;
    if (!m_image.SaveFile(path, wxBITMAP_TYPE_PNG)) {
        ShowStatus(_("错误: 保存图片失败"));
        return;
    }
    // Read here and captured by value in the worker, so the worker never touches the settings.
    const wxString credential = m_config.GetSettings().OcrCredentialPrefix.Read();
    // The worker reads only its own copies and the engine, which nothing else touches meanwhile.
    m_recognition.Start(
        [engine = &m_engine, credential, path](WebClient& client) {
            Recognition recognition;
            recognition.recognised =
                RecognizePictureFile(client, *engine, credential, path, recognition.result);
            return recognition;
        },
        [this, imageName](Recognition recognition) {
            FinishRecognition(imageName, recognition.recognised, recognition.result);
        });
    // Called after Start so that the buttons reflect the worker that has just started.
    UpdateButtons();
}

void OCRDialog::FinishRecognition(const wxString& imageName, bool recognised,
                                  const OCRResult& result) {
    // Done first so that the buttons come back even when the recognition failed.
    UpdateButtons();
    if (!recognised) {
        ShowStatus(result.errorText);
        return;
    }
    // Kept apart from the text box; OnCopy copies this text.
    m_recognised = JoinRecognisedLines(result.lines);
    m_text->SetValue(m_recognised);
    AppendLogRecord(imageName, result);
    ShowStatus(_("识别成功"));
    m_copy->Enable();
}

void OCRDialog::AppendLogRecord(const wxString& imageName, const OCRResult& result) {
    // One record per successful recognition, made of the current time, the saved image's name and
    // the recognised lines.
    const std::string record = OcrLogRecord(wxDateTime::Now(), imageName, result.lines);
    // Append mode adds each record after the earlier ones, and binary mode writes the bytes
    // unchanged.
    wxFFile log(m_config.GetPaths().OcrLogFile(), "ab");
    // A failure to open, write or close gives one warning; the recognised text is still shown and
    // counts as a success.
    if (!log.IsOpened() || !log.Write(record.data(), record.size()) || !log.Close()) {
        wxLogWarning("The OCR log %s cannot be written.", m_config.GetPaths().OcrLogFile());
    }
}

void OCRDialog::OnShowLog(wxCommandEvent&) {
    const wxString log = m_config.GetPaths().OcrLogFile();
    // No log file means nothing has been recorded yet.
    if (!wxFileName::FileExists(log)) {
        ShowStatus(_("尚无日志"));
        return;
    }
    OpenTextFile(log);
}

// The text of the last recognition, not whatever the text box shows.
void OCRDialog::OnCopy(wxCommandEvent&) {
    // Nothing is copied before a successful recognition or when the clipboard cannot be opened,
    // and the status then stays as it was.
    if (m_recognised.empty() || !wxTheClipboard->Open()) return;
    // The clipboard takes ownership of the data object.
    wxTheClipboard->SetData(new wxTextDataObject(m_recognised));
    wxTheClipboard->Close();
    ShowStatus(_("复制到剪切板"));
}

// A viewer only: nothing done there comes back.
void OCRDialog::OnView(wxMouseEvent&) {
    if (!m_image.IsOk()) {
        ShowStatus(_("错误: 请先截图"));
        return;
    }
    ShowStatus(wxString());
    // A modal viewer on the stack, gone when this handler returns.
    ImageEditDialog viewer(m_config.GetAddresses().imageEditHelp, this, wxID_ANY, _("查看"),
                           wxDefaultPosition, kViewerSize);
    viewer.SetImage(m_image);
    // The viewer gets an empty selection, not this window's box.
    viewer.SetSelection(SelectionRect{});
    viewer.ShowModal();
}

void OCRDialog::OnShow(wxShowEvent& event) {
    // Skipped so that the default show handling still runs.
    event.Skip();
    if (event.IsShown()) {
        ShowStatus(wxString());
        return;
    }
    // Hiding the window also removes its border and brings the capture buttons back.
    if (m_box.HasBorder()) {
        m_box.DestroyBorder();
        UpdateButtons();
    }
    wxWindow* mainWindow = GetParent();
    // If the main window is hidden, it is shown again at a position taken from this window's
    // placement and repainted.
    if (mainWindow && !mainWindow->IsShown()) {
        ShowAt(*mainWindow, PlacedPosition(*this));
        mainWindow->Refresh();
    }
}

// The close box only hides the window; it lives as long as the main window.
void OCRDialog::OnClose(wxCloseEvent& event) {
    // When the close cannot be vetoed, the default handling runs and the window really goes.
    if (!event.CanVeto()) {
        event.Skip();
        return;
    }
    event.Veto();
    Hide();
}

void OCRDialog::OnBorderMoved(wxCommandEvent& event) {
    // A border that has gone since the event was queued must not be read.
    if (!m_box.HasBorder() || event.GetEventObject() != m_box.Border()) return;
    // The selection takes the border's new rectangle, and the status shows it as coordinates.
    m_box.FollowBorder();
    ShowStatus(CoordinatesText(m_box.Selection()));
}

void OCRDialog::OnBorderClosed(wxCommandEvent&) {
    // The border window closed on its own; the box lets go of it, and the buttons return to
    // capture mode.
    m_box.ForgetBorder();
    UpdateButtons();
}
