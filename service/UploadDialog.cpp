/*
 * Builds the upload form beside a square preview and sends the picture, with the form's values, to
 * the service as a background request. The owner sets the bitmap before each showing. Each showing
 * starts a one-shot timer whose handler draws the preview and empties the texts, once the show
 * event has been handled. The upload button checks the bitmap, reads the form, encodes PNG and
 * JPEG bytes and builds the request on the dialog's thread. It then disables itself until
 * FinishUpload, or a hide during the transfer, calls EndRequest.
 */
#include "service/UploadDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/Translate.h"
#include "base/VersionText.h"
#include "core/Account.h"
#include "core/PictaroConfig.h"
#include "core/ServiceMessages.h"
#include "core/ServiceRequests.h"
#include "core/UploadPictures.h"
#include "widgets/PicturePanel.h"
#include "widgets/StatusLabel.h"
#include "widgets/WebLink.h"

namespace {

// Pixels of border that Item() puts on every side of a control.
constexpr int kGap = 5;
// Side of the preview's square client area, in pixels.
constexpr int kPreviewSide = 256;
// Most characters each tag field accepts, through SetMaxLength.
constexpr int kTagLength = 4;

// The service knows the categories by their place in this list.
const char* const kCategories[] = {N_("人"),   N_("物"),   N_("自然"), N_("人工"),
                                   N_("专业"), N_("抽象"), N_("其他")};

// Shared flags for most controls; callers add Expand, CentreVertical or Right to the copy they
// get.
wxSizerFlags Item() {
    return wxSizerFlags().Border(wxALL, kGap);
}

}  // namespace

UploadDialog::UploadDialog(PictaroConfig& config, const BaseAddress& service, wxWindow* parent,
                           wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style),
      m_config(config),
      m_service(service),
      m_previewTimer(this) {
    // The marked names are looked up in the loaded catalog here, and before BuildLayout, because
    // BuildForm hands m_categories to the combo box.
    for (const char* category : kCategories) m_categories.Add(_(category));
    BuildLayout();
    Bind(wxEVT_SHOW, &UploadDialog::OnShow, this);
    Bind(wxEVT_TIMER, &UploadDialog::OnPreviewTimer, this);
    // m_original and m_upload exist only once BuildLayout has run, so these bindings must follow
    // it.
    m_original->Bind(wxEVT_CHECKBOX, &UploadDialog::OnCheckOriginal, this);
    m_upload->Bind(wxEVT_BUTTON, &UploadDialog::OnButtonUpload, this);
}

void UploadDialog::BuildLayout() {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    // The form takes all spare width; the preview column keeps its natural width.
    columns->Add(BuildForm(), wxSizerFlags(1).Expand());
    columns->Add(BuildPreviewColumn(), wxSizerFlags(0).Expand());
    m_status = new StatusLabel(this, "status_line");
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(columns, wxSizerFlags(1).Expand());
    top->Add(m_status, Item().Expand());
    SetSizer(top);
    Layout();
}

wxSizer* UploadDialog::BuildForm() {
    // Label and field in two columns, so the title and both tags line up with the same width.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    // An empty tip leaves the title's label without a tooltip.
    m_title = AddTextRow(grid, _("图片名称:"), wxString(), "title");

    grid->Add(new wxStaticText(this, wxID_ANY, _("总类:")), Item().CentreVertical());
    // One above the other: side by side they do not fit the column with the English labels.
    auto* generalRow = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP on the first button starts a group that the next button joins, so exactly one of
    // the two is chosen.
    m_iconCategory = new wxRadioButton(this, wxID_ANY, _("图标"), wxDefaultPosition, wxDefaultSize,
                                       wxRB_GROUP, wxDefaultValidator, "icon");
    m_lifeCategory = new wxRadioButton(this, wxID_ANY, _("生活"), wxDefaultPosition, wxDefaultSize,
                                       0, wxDefaultValidator, "life");
    m_lifeCategory->SetValue(true);
    generalRow->Add(m_iconCategory, Item());
    generalRow->Add(m_lifeCategory, Item());
    grid->Add(generalRow);

    grid->Add(new wxStaticText(this, wxID_ANY, _("图片分类:")), Item().CentreVertical());
    m_category = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                m_categories, 0, wxDefaultValidator, "category");
    // Preselects the last entry: with seven categories that is index 6, the index ReadForm sends.
    m_category->SetSelection(m_categories.size() - 1);
    grid->Add(m_category, Item().Expand());

    // The tip goes on the label, not on the field.
    m_tag1 = AddTextRow(grid, _("标签1:"), _("关键字"), "tag1");
    m_tag2 = AddTextRow(grid, _("标签2:"), _("关键字"), "tag2");
    for (wxTextCtrl* tag : {m_tag1, m_tag2}) tag->SetMaxLength(kTagLength);

    auto* declarations = new wxBoxSizer(wxHORIZONTAL);
    m_original = new wxCheckBox(this, wxID_ANY, _("声明原创"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "original");
    m_attribution = new wxCheckBox(this, wxID_ANY, _("使用标注"), wxDefaultPosition, wxDefaultSize,
                                   0, wxDefaultValidator, "attribution");
    // Starts disabled to match the unchecked m_original; OnCheckOriginal flips it on each click.
    m_attribution->Disable();
    declarations->Add(m_original, Item());
    declarations->Add(m_attribution, Item());

    m_description = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxTE_MULTILINE | wxTE_WORDWRAP | wxTE_NO_VSCROLL,
                                   wxDefaultValidator, "description");
    // The field takes the height left over; its own default would push the dialog past the main
    // window's size, which it must keep.
    m_description->SetMinSize(wxSize(-1, 3 * GetCharHeight()));

    // Grid, declarations row, description label, and last the description field with proportion 1,
    // so it takes the height that is left.
    auto* form = new wxBoxSizer(wxVERTICAL);
    form->Add(grid, wxSizerFlags().Expand());
    form->Add(declarations);
    form->Add(new wxStaticText(this, wxID_ANY, _("描述:")), Item());
    form->Add(m_description, Item().Proportion(1).Expand());
    return form;
}

// Each call fills exactly one row of the two-column grid, label cell then field cell, and returns
// the field for the caller to keep.
wxTextCtrl* UploadDialog::AddTextRow(wxSizer* grid, const wxString& label, const wxString& tip,
                                     const char* name) {
    auto* text = new wxStaticText(this, wxID_ANY, label);
    auto* field = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, name);
    grid->Add(text, Item().CentreVertical());
    grid->Add(field, Item().Expand());
    if (!tip.empty()) text->SetToolTip(tip);
    return field;
}

wxSizer* UploadDialog::BuildPreviewColumn() {
    m_preview = new PicturePanel(this, wxSize(kPreviewSide, kPreviewSide),
                                 PicturePanel::Fit::ShrinkLongSide, wxBORDER_THEME, "preview");
    // The picture is scaled to the area inside the border, which must be the full 256 pixels.
    m_preview->SetMinClientSize(wxSize(kPreviewSide, kPreviewSide));
    m_upload = new wxButton(this, wxID_ANY, _("确认上传"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "upload");
    auto* smiley = new wxStaticText(this, wxID_ANY, "(*^_^*)");
    smiley->SetToolTip(_("谢谢分享"));

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // The spacer pushes the smiley and the button to the right edge.
    buttonRow->AddStretchSpacer();
    buttonRow->Add(smiley, Item().CentreVertical());
    buttonRow->Add(m_upload, Item());

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_preview, Item());
    // The help link points at the address kept in the configuration.
    column->Add(CreateWebLink(this, _("帮助"), m_config.GetAddresses().uploadHelp, "help"),
                Item().Right());
    // Pushes the button row to the bottom of the column, below the preview and the link.
    column->AddStretchSpacer();
    column->Add(buttonRow, wxSizerFlags().Expand());
    return column;
}

void UploadDialog::ShowStatus(const wxString& text) {
    m_status->SetStatus(text);
}

void UploadDialog::OnShow(wxShowEvent& event) {
    if (event.IsShown()) {
        // The 1 ms one-shot timer defers drawing and clearing until after this show event has been
        // handled.
        m_previewTimer.StartOnce(1);
    } else if (m_request.IsRunning()) {
        // A hidden dialog waits for nothing: the transfer ends and its thread is joined here.
        m_request.Abort();
        EndRequest();
    }
    // Skip lets wxDialog's own handling of the event run as well.
    event.Skip();
}

void UploadDialog::OnPreviewTimer(wxTimerEvent&) {
    DrawPreview();
    // ChangeValue sets the text without sending a text-changed event; the radio buttons, combo box
    // and check boxes keep their values.
    for (wxTextCtrl* text : {m_title, m_description, m_tag1, m_tag2}) text->ChangeValue(wxString());
}

void UploadDialog::DrawPreview() {
    // Even an invalid bitmap is handed to the panel, replacing the previous picture; the error
    // then goes to the status line.
    m_preview->SetPicture(m_bitmap);
    if (!m_bitmap.IsOk()) ShowStatus(_("错误: 图片异常"));
}

// "使用标注" can be chosen only while "声明原创" is.
void UploadDialog::OnCheckOriginal(wxCommandEvent&) {
    // Toggles on the enabled state rather than reading m_original, which stays in step because
    // both start unchecked and disabled and every click on m_original comes here.
    const bool enable = !m_attribution->IsEnabled();
    m_attribution->Enable(enable);
    // Disabling also clears the box, so an unchecked m_original never leaves needsAttribution set
    // in ReadForm.
    if (!enable) m_attribution->SetValue(false);
}

UploadForm UploadDialog::ReadForm() const {
    // Picture bytes are not filled here; OnButtonUpload moves them in after encoding.
    UploadForm form;
    form.appVersion = kPictaroVersion;
    form.clientName = m_config.GetSettings().OsDescription.Read();
    form.width = m_bitmap.GetWidth();
    form.height = m_bitmap.GetHeight();
    // True means the icon button; false means the life button.
    form.iconCategory = m_iconCategory->GetValue();
    form.categoryIndex = m_category->GetSelection();
    form.title = m_title->GetValue();
    form.description = m_description->GetValue();
    form.tag1 = m_tag1->GetValue();
    form.tag2 = m_tag2->GetValue();
    form.declaredOriginal = m_original->GetValue();
    form.needsAttribution = m_attribution->GetValue();
    // The user fields come from the account stored in the configuration.
    Account(m_config).FillUser(form);
    return form;
}

void UploadDialog::OnButtonUpload(wxCommandEvent&) {
    // A second click during a transfer is ignored, as is a click before the bitmap is valid.
    if (m_request.IsRunning()) return;
    if (!m_bitmap.IsOk()) {
        ShowStatus(_("上传错误: 图片异常"));
        return;
    }
    // Each failed check shows its error and returns with the button still enabled, so the user can
    // retry.
    if (!IsAcceptedUploadSize(m_bitmap.GetWidth(), m_bitmap.GetHeight())) {
        ShowStatus(_("上传错误: 图片大小暂不支持, 请查看帮助"));
        return;
    }
    UploadForm form = ReadForm();
    UploadPictures pictures;
    // Encodes the picture into both buffers of pictures; a false return ends the upload before
    // anything is sent.
    if (!WriteUploadPictures(m_bitmap.ConvertToImage(), m_config.GetPaths(), pictures)) {
        ShowStatus(_("上传错误: 创建图片失败"));
        return;
    }
    // Moved: pictures is not used afterwards, and the form owns the bytes.
    form.pngBytes = std::move(pictures.png);
    form.jpegBytes = std::move(pictures.jpeg);
    ShowStatus(_("开始上传"));
    // Built here: the worker gets plain bytes and touches nothing of the dialog.
    const WebRequest request = UploadRequest(m_service, form);
    // Disabled before Start, so no second request can begin; EndRequest turns it back on.
    m_upload->Disable();
    // The worker lambda captures the request by value and so holds its own copy; only the
    // completion callback reaches the dialog.
    m_request.Start([request](WebClient& client) { return PerformServiceRequest(client, request); },
                    [this](const ServiceResult& result) { FinishUpload(result); });
}

void UploadDialog::FinishUpload(const ServiceResult& result) {
    // The button comes back first, whatever the outcome.
    EndRequest();
    // MessageFor maps the result to a text for the log, which may be empty and is then skipped,
    // and one for the status line.
    const ServiceMessage message = MessageFor(ServiceCaller::Upload, result);
    if (!message.logged.empty()) wxLogMessage("%s", message.logged);
    ShowStatus(message.shown);
}

void UploadDialog::EndRequest() {
    // Shared by the completion path and the hide path in OnShow.
    m_upload->Enable();
}
