/*
 * Shows the user settings as check boxes, an editor list, a masked OCR key field and a shortcut
 * button, and each event handler writes its change straight to the Settings store. The constructor
 * builds the layout, binds the handlers, and then fills the controls from the stored values.
 * Filling uses SetValue, SetSelection and ChangeValue, which raise none of the bound events, so
 * opening the dialog stores nothing. The auto-update box exists only in a build with self-update,
 * so every use of it checks for null. The hot-key box also starts or stops the global hot-key hook
 * as soon as it is toggled.
 */
#include "dialogs/SettingDialog.h"

#include <iterator>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>
#include <string>

#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/UpdateKey.h"
#include "base/OcrForm.h"
#include "base/Translate.h"
#include "capture/HotKeyHook.h"
#include "platform/DesktopShortcut.h"
#include "platform/PaintPrograms.h"
#include "resources/ResourceImages.h"
#include "widgets/CloseButton.h"

namespace {

// Every item of the dialog keeps 5 pixels to its neighbours.
wxSizerFlags Item() {
    return wxSizerFlags().Border(wxALL, 5);
}

// A horizontal separator stretched to the sizer's full width.
void AddLine(wxWindow* parent, wxSizer* sizer) {
    sizer->Add(new wxStaticLine(parent), Item().Expand());
}

// The stored value of each entry of the editor list, in list order.
const char* const kEditorValues[] = {kPaintChoice, kPaint3DChoice};

// What an editor choice stands for, with the program that would run when one is found.
wxString EditorChoiceText(const wxString& kind, const char* choice) {
    // An empty command means no program was found for this choice, and the entry shows the kind
    // alone. Otherwise only the file name of the command's first element is added in brackets,
    // without its directories.
    const std::vector<std::string> command = PaintProgramCommand(choice);
    if (command.empty()) return kind;
    return kind + " (" + wxFileName(wxString::FromUTF8(command.front())).GetFullName() + ")";
}

}  // namespace

SettingDialog::SettingDialog(Settings& settings, const ProgramPaths& paths, wxWindow* parent,
                             wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_settings(settings), m_paths(paths) {
    // The order matters: BindEvents needs the controls that BuildLayout creates, and
    // ConstructInitialize fills them after binding because filling raises no events.
    BuildLayout();
    BindEvents();
    ConstructInitialize();
}

void SettingDialog::BuildLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    AddLine(this, top);
    m_useClipboard = AddCheckBox(top, _("使用剪切板"), "use_clipboard");
    m_useHotKey = AddCheckBox(top, _("使用全局快捷键"), "use_hotkey");
    m_exportWhenCrop = AddCheckBox(top, _("截取即导出"), "export_when_crop");
    m_smoothScaling = AddCheckBox(top, _("平滑缩放"), "smooth_scaling");
    // Without self-update the box is never created and m_autoUpdate stays null.
    if (SelfUpdateBuilt()) AddAutoUpdate(top);
    AddLine(this, top);

    auto* editorRow = new wxBoxSizer(wxHORIZONTAL);
    editorRow->Add(new wxStaticText(this, wxID_ANY, _("默认编辑:")),
                   wxSizerFlags().CentreVertical().Border(wxALL, 5));
    // Read-only, so the user can pick only one of the appended entries, and its index maps
    // straight into kEditorValues.
    m_editors = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                               nullptr, wxCB_READONLY, wxDefaultValidator, "default_editor");
    editorRow->Add(m_editors, wxSizerFlags().CentreVertical().Border(wxALL, 5));
    top->Add(editorRow, Item());
    AddLine(this, top);

    auto* ocrRow = new wxBoxSizer(wxHORIZONTAL);
    ocrRow->Add(new wxStaticText(this, wxID_ANY, _("OCR 服务密钥:")),
                wxSizerFlags().CentreVertical().Border(wxALL, 5));
    // wxTE_PASSWORD masks what is typed.
    m_ocrKey = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(240, -1),
                              wxTE_PASSWORD, wxDefaultValidator, "ocr_key");
    ocrRow->Add(m_ocrKey, wxSizerFlags(1).CentreVertical().Border(wxALL, 5));
    top->Add(ocrRow, Item().Expand());
    AddLine(this, top);

    auto* shortcutRow = new wxBoxSizer(wxHORIZONTAL);
    m_shortcut = new wxButton(this, wxID_ANY, _("创建桌面快捷方式"), wxDefaultPosition,
                              wxDefaultSize, 0, wxDefaultValidator, "create_shortcut");
    shortcutRow->Add(m_shortcut, wxSizerFlags().Border(wxALL, 5));
    top->Add(shortcutRow, Item());
    AddLine(this, top);
    // Spare height goes between the last separator and the close button.
    top->AddStretchSpacer();
    AddCloseButton(this, top);
    SetSizer(top);
    Layout();
    CentreOnScreen();
}

// The box, and one line that says what the check tells the update host.
void SettingDialog::AddAutoUpdate(wxSizer* sizer) {
    m_autoUpdate = AddCheckBox(sizer, _("自动更新"), "auto_update");
    auto* sends = new wxStaticText(this, wxID_ANY,
                                   _("检查更新时发送: 版本, 账号名, 计算机名, 积分, 系统描述"),
                                   wxDefaultPosition, wxDefaultSize, 0, "auto_update_sends");
    // The English line is longer than the dialog is wide.
    constexpr int kMargin = 10;
    // Wraps the text at the dialog's client width less 40 pixels, which keeps it inside the
    // 10-pixel borders. For example, a client width of 400 wraps at 360.
    sends->Wrap(GetClientSize().GetWidth() - 4 * kMargin);
    sizer->Add(sends, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, kMargin));
}

wxCheckBox* SettingDialog::AddCheckBox(wxSizer* sizer, const wxString& label, const char* name) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* box = new wxCheckBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, name);
    // Every box gets the same tooltip.
    box->SetToolTip(_("查看帮助"));
    row->Add(box, wxSizerFlags().Border(wxALL, 5));
    sizer->Add(row, Item().Expand());
    return box;
}

void SettingDialog::BindEvents() {
    // Each lambda passes its box together with the setting it writes. OnToggle compares the box
    // pointer to single out the hot-key box.
    m_useClipboard->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        OnToggle(m_useClipboard, m_settings.UseClipboard);
    });
    m_useHotKey->Bind(wxEVT_CHECKBOX,
                      [this](wxCommandEvent&) { OnToggle(m_useHotKey, m_settings.UseHotKey); });
    m_exportWhenCrop->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        OnToggle(m_exportWhenCrop, m_settings.ExportWhenCrop);
    });
    m_smoothScaling->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        OnToggle(m_smoothScaling, m_settings.SmoothScaling);
    });
    // Bound only when the box was built.
    if (m_autoUpdate) {
        m_autoUpdate->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            OnToggle(m_autoUpdate, m_settings.AutoUpdate);
        });
    }
    m_editors->Bind(wxEVT_COMBOBOX, &SettingDialog::OnEditorChoice, this);
    m_shortcut->Bind(wxEVT_BUTTON, &SettingDialog::OnCreateShortcut, this);
    m_ocrKey->Bind(wxEVT_TEXT, &SettingDialog::OnOcrKey, this);
}

void SettingDialog::ConstructInitialize() {
    const wxString editor = m_settings.DefaultEditor.Read();
    // Cleared and refilled in the order of kEditorValues, because the selected index is used as an
    // index into that array both here and in OnEditorChoice.
    m_editors->Clear();
    // The stored values keep their names; the list says what they stand for here.
    m_editors->Append(EditorChoiceText(_("画图程序"), kPaintChoice));
    m_editors->Append(EditorChoiceText(_("图像编辑器"), kPaint3DChoice));
    bool found = false;
    // Compares the stored value with each entry without regard to case and selects the first
    // match, which ends the loop. An unknown or empty stored value selects nothing and is only
    // logged.
    for (unsigned int i = 0; i < std::size(kEditorValues) && !found; ++i) {
        found = editor.IsSameAs(kEditorValues[i], false);
        if (found) m_editors->SetSelection(i);
    }
    if (!found) wxLogInfo("Setting combobox editors exception");
    m_useClipboard->SetValue(m_settings.UseClipboard.Read());
    m_useHotKey->SetValue(m_settings.UseHotKey.Read());
    m_exportWhenCrop->SetValue(m_settings.ExportWhenCrop.Read());
    m_smoothScaling->SetValue(m_settings.SmoothScaling.Read());
    if (m_autoUpdate) m_autoUpdate->SetValue(m_settings.AutoUpdate.Read());
    // The key is stored encoded. When decoding gives no value, the field is shown empty.
    const std::optional<std::string> ocrKey =
        DecodeCredentialPrefix(std::string(m_settings.OcrCredentialPrefix.Read().utf8_str()));
    // ChangeValue sets the text without raising wxEVT_TEXT, so OnOcrKey does not write it straight
    // back.
    m_ocrKey->ChangeValue(ocrKey ? wxString::FromUTF8(*ocrKey) : wxString());
}

namespace {

// The choice holds for this run either way; a store that refuses it only means it will not
// outlast the run.
template <typename T>
void Store(Setting<T>& setting, const T& value) {
    // A failed write is only logged as a warning; the caller is not told about it.
    if (!setting.Write(value)) {
        wxLogWarning("The setting %s could not be stored; it holds until the program ends.",
                     setting.Key());
    }
}

}  // namespace

// Writes the box's new state first. Only for the hot-key box does it then start or stop the hook
// to match.
void SettingDialog::OnToggle(wxCheckBox* box, BoolSetting& setting) {
    const bool on = box->GetValue();
    Store(setting, on);
    if (box != m_useHotKey) return;
    if (on) {
        StartHotKeyHook();
    } else {
        StopHotKeyHook();
    }
}

void SettingDialog::OnEditorChoice(wxCommandEvent& event) {
    const int index = event.GetSelection();
    // Ignores a negative index, meaning no selection, and any index past the array, so
    // kEditorValues is never read out of range.
    if (index < 0 || index >= static_cast<int>(std::size(kEditorValues))) return;
    Store(m_settings.DefaultEditor, wxString(kEditorValues[index]));
}

// Stored only in its encoded form, as the user types it.
void SettingDialog::OnOcrKey(wxCommandEvent&) {
    // Runs on every keystroke, so the stored value follows the field exactly. An emptied field
    // stores the encoding of an empty key.
    const std::string key(m_ocrKey->GetValue().utf8_str());
    Store(m_settings.OcrCredentialPrefix, wxString::FromUTF8(EncodeCredentialPrefix(key)));
}

void SettingDialog::OnCreateShortcut(wxCommandEvent&) {
    // Tells the user in a message box parented to this dialog whether the shortcut was created.
    if (!CreateDesktopShortcut(m_paths.programFile, LoadResourceImage("ICON_256"),
                               m_paths.LauncherIconFile())) {
        wxMessageBox(_("错误: 无法创建快捷方式"), _("提示"), wxOK | wxICON_ERROR | wxCENTRE, this);
        return;
    }
    wxMessageBox(_("已创建快捷方式"), _("提示"), wxOK | wxICON_INFORMATION | wxCENTRE, this);
}
