#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <filesystem>

#include "app/PictaroApp.h"
#include "base/Translate.h"
#include "capture/HotKeyHook.h"
#include "dialogs/SettingDialog.h"
#include "tests/support/GuiWait.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolders.h"

namespace {

// Answers every modal dialog at once and remembers its message.
class ModalAnswerer : public wxModalDialogHook {
public:
    ModalAnswerer() { Register(); }
    ~ModalAnswerer() override { Unregister(); }
    std::vector<wxString> messages;

protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        messages.push_back(box ? box->GetMessage() : wxString());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

class SettingsTest : public testing::Test {
protected:
    PictaroConfig& config = wxGetApp().Config();
    SettingDialog* dialog = nullptr;
    // Other tests of this program share the settings; they get them back as they were.
    const wxString savedEditor = config.defaultEditor;
    const int savedClipboard = config.useClipboard;
    const int savedHotKey = config.useHotKey;
    const int savedExport = config.exportWhenCrop;

    void Open() {
        dialog = new SettingDialog(config, nullptr, wxID_ANY, _("设置"), wxDefaultPosition,
                                   wxSize(510, 460), wxDEFAULT_DIALOG_STYLE);
        dialog->Show();
    }

    void TearDown() override {
        if (dialog) dialog->Destroy();
        PumpEvents(20);
        StopHotKeyHook();
        config.defaultEditor = savedEditor;
        config.useClipboard = savedClipboard;
        config.useHotKey = savedHotKey;
        config.exportWhenCrop = savedExport;
        config.WriteSetting("settingDefaultEditor", savedEditor);
        config.WriteSetting("settingUseClipboard", long(savedClipboard));
        config.WriteSetting("settingUseHotKey", long(savedHotKey));
        config.WriteSetting("settingExportWhenCrop", long(savedExport));
    }

    template <typename T>
    T* Child(const char* name) const {
        T* child = dynamic_cast<T*>(dialog->FindWindow(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    void Toggle(const char* name, bool on) {
        auto* box = Child<wxCheckBox>(name);
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(on);
        box->ProcessWindowEvent(event);
    }

    void ChooseEditor(int index) {
        auto* editors = Child<wxComboBox>("default_editor");
        editors->SetSelection(index);
        wxCommandEvent event(wxEVT_COMBOBOX, editors->GetId());
        event.SetEventObject(editors);
        event.SetInt(index);
        editors->ProcessWindowEvent(event);
    }

    void Press(const char* name) {
        auto* button = Child<wxButton>(name);
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    // The settings as the next start reads them.
    void Restart(PictaroConfig& fresh) const {
        fresh.Store() = SettingsStore(config.Store().FilePath());
        fresh.LoadSettings();
    }
};

}  // namespace

TEST_F(SettingsTest, EditorChoiceMatchesIgnoringCaseAndStoresTheExactName) {
    config.defaultEditor = "mspaint3d";
    Open();
    EXPECT_EQ(Child<wxComboBox>("default_editor")->GetSelection(), 1);
    ChooseEditor(0);
    EXPECT_EQ(config.defaultEditor, "MSPaint");
    ChooseEditor(1);
    PictaroConfig fresh;
    Restart(fresh);
    EXPECT_EQ(fresh.defaultEditor, "MSPaint3D");
}

TEST_F(SettingsTest, UnknownEditorShowsNoChoiceAndIsLoggedOnce) {
    config.defaultEditor = "Paint";
    LogCapture log;
    Open();
    EXPECT_EQ(Child<wxComboBox>("default_editor")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(log.Messages(wxLOG_Info), std::vector<wxString>{"Setting combobox editors exception"});
    EXPECT_EQ(config.defaultEditor, "Paint");
}

TEST_F(SettingsTest, TogglesAreStoredAtOnceAndSurviveARestart) {
    config.useClipboard = 1;
    config.exportWhenCrop = 0;
    Open();
    EXPECT_TRUE(Child<wxCheckBox>("use_clipboard")->GetValue());
    EXPECT_FALSE(Child<wxCheckBox>("export_when_crop")->GetValue());
    Toggle("use_clipboard", false);
    Toggle("export_when_crop", true);
    EXPECT_EQ(config.useClipboard, 0);
    EXPECT_EQ(config.exportWhenCrop, 1);
    dialog->Destroy();  // closing undoes nothing
    dialog = nullptr;

    PictaroConfig fresh;
    Restart(fresh);
    EXPECT_EQ(fresh.useClipboard, 0);
    EXPECT_EQ(fresh.exportWhenCrop, 1);
}

TEST_F(SettingsTest, HotKeyBoxStartsAndStopsTheListener) {
    config.useHotKey = 0;
    Open();
    Toggle("use_hotkey", true);
    EXPECT_TRUE(IsHotKeyHookRunning());
    Toggle("use_hotkey", true);  // a second start while it runs starts nothing new
    EXPECT_TRUE(IsHotKeyHookRunning());
    EXPECT_EQ(config.useHotKey, 1);
    Toggle("use_hotkey", false);
    EXPECT_FALSE(IsHotKeyHookRunning());
    EXPECT_EQ(config.Store().ReadLong("settingUseHotKey", -1), 0);
}

TEST_F(SettingsTest, ShortcutIsCreatedAndReplacedOnTheDesktop) {
    ScopedTempDir home;
    const std::string desktop = home.Path() + "/Arbeitsfläche";
    WriteWholeFile(home.Path() + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desktop + "\"\n");
    ScopedEnv configHome("XDG_CONFIG_HOME", home.Path().c_str());
    ModalAnswerer answerer;
    Open();
    Press("create_shortcut");
    Press("create_shortcut");
    EXPECT_EQ(answerer.messages, (std::vector<wxString>{_("已创建快捷方式"), _("已创建快捷方式")}));
    const std::string launcher = ReadWholeFile(desktop + "/Pictaro.desktop");
    EXPECT_NE(launcher.find("Exec=\"" + std::string(config.programFile.utf8_str()) + "\"\n"),
              std::string::npos)
        << launcher;
    EXPECT_TRUE(
        std::filesystem::exists(std::string(config.configFolder.utf8_str()) + "/Pictaro.png"));
}
