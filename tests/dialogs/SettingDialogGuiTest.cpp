/*
 * GUI tests of SettingDialog against the application's shared Settings. Each control writes its
 * setting as soon as it changes, and a second Settings loaded from the same store file shows what
 * a restart would read. The fixture saves several settings when it is constructed and writes them
 * back in TearDown, after destroying the dialog and stopping the hot-key hook. Helpers find named
 * child controls and send them the same command events a user's action would, so the dialog's
 * handlers run without real input.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "app/PictaroApp.h"
#include "base/OcrForm.h"
#include "base/Translate.h"
#include "capture/HotKeyHook.h"
#include "dialogs/SettingDialog.h"
#include "platform/ScreenCapture.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFolders.h"

namespace {

class SettingsTest : public testing::Test {
protected:
    PictaroConfig& config = wxGetApp().Config();
    Settings& settings = config.GetSettings();
    SettingDialog* dialog = nullptr;
    // Other tests of this program share the settings; they get them back as they were.
    const wxString savedEditor = settings.DefaultEditor.Read();
    // Declared after settings so these initialise after it is bound. Moving them above it would
    // read through an unbound reference.
    const bool savedClipboard = settings.UseClipboard.Read();
    const bool savedHotKey = settings.UseHotKey.Read();
    const bool savedExport = settings.ExportWhenCrop.Read();
    const wxString savedOcrKey = settings.OcrCredentialPrefix.Read();

    void Open() {
        // The dialog has no parent. TearDown destroys it, unless a test has already destroyed it
        // and set the pointer to null.
        dialog = new SettingDialog(settings, config.GetPaths(), nullptr, wxID_ANY, _("设置"),
                                   wxDefaultPosition, wxSize(510, 460), wxDEFAULT_DIALOG_STYLE);
        dialog->Show();
    }

    void TearDown() override {
        // Destroy takes effect later, so events are pumped to let it finish before the next test.
        if (dialog) dialog->Destroy();
        PumpEvents(20);
        // Stops any listener started by toggling the hot-key box, so it does not outlive the test.
        StopHotKeyHook();
        // AutoUpdate is not saved here. The test that changes it restores it itself.
        settings.DefaultEditor.Write(savedEditor);
        settings.UseClipboard.Write(savedClipboard);
        settings.UseHotKey.Write(savedHotKey);
        settings.ExportWhenCrop.Write(savedExport);
        settings.OcrCredentialPrefix.Write(savedOcrKey);
    }

    template <typename T>
    T* Child(const char* name) const {
        T* child = dynamic_cast<T*>(dialog->FindWindow(name));
        // Records a failure that names the control but still returns null, so callers that need
        // the control use ASSERT.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    void Toggle(const char* name, bool on) {
        auto* box = Child<wxCheckBox>(name);
        // SetValue sends no event, so the checkbox event is built and processed by hand with the
        // new state in its int.
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(on);
        box->ProcessWindowEvent(event);
    }

    void ChooseEditor(int index) {
        auto* editors = Child<wxComboBox>("default_editor");
        // Same as Toggle: the selection change is followed by a hand-made combobox event carrying
        // the index.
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
    struct Restarted {
        // store is declared before settings, so it exists when settings is built from it.
        explicit Restarted(const wxString& path) : store(path), settings(store) {
            settings.LoadAll();
        }
        SettingsStore store;
        Settings settings;
    };
    // A separate store and Settings on the same file, independent of the live settings.
    Restarted Restart() const { return Restarted(config.Store().FilePath()); }
};

}  // namespace

TEST_F(SettingsTest, EditorChoiceMatchesIgnoringCaseAndStoresTheExactName) {
    // Stored in lower case, yet the dialog must select entry 1. Choosing an entry writes that
    // entry's exact spelling back.
    settings.DefaultEditor.Set("mspaint3d");
    Open();
    EXPECT_EQ(Child<wxComboBox>("default_editor")->GetSelection(), 1);
    ChooseEditor(0);
    EXPECT_EQ(settings.DefaultEditor.Read(), "MSPaint");
    ChooseEditor(1);
    EXPECT_EQ(Restart().settings.DefaultEditor.Read(), "MSPaint3D");
}

TEST_F(SettingsTest, UnknownEditorShowsNoChoiceAndIsLoggedOnce) {
    settings.DefaultEditor.Set("Paint");
    LogCapture log;
    Open();
    EXPECT_EQ(Child<wxComboBox>("default_editor")->GetSelection(), wxNOT_FOUND);
    // Logged once at info level, and the unknown value is left as it was.
    EXPECT_EQ(log.Messages(wxLOG_Info), std::vector<wxString>{"Setting combobox editors exception"});
    EXPECT_EQ(settings.DefaultEditor.Read(), "Paint");
}

TEST_F(SettingsTest, TogglesAreStoredAtOnceAndSurviveARestart) {
    settings.UseClipboard.Set(true);
    settings.ExportWhenCrop.Set(false);
    Open();
    EXPECT_TRUE(Child<wxCheckBox>("use_clipboard")->GetValue());
    EXPECT_FALSE(Child<wxCheckBox>("export_when_crop")->GetValue());
    Toggle("use_clipboard", false);
    Toggle("export_when_crop", true);
    EXPECT_FALSE(settings.UseClipboard.Read());
    EXPECT_TRUE(settings.ExportWhenCrop.Read());
    dialog->Destroy();  // closing undoes nothing
    dialog = nullptr;

    const Restarted fresh = Restart();
    EXPECT_FALSE(fresh.settings.UseClipboard.Read());
    EXPECT_TRUE(fresh.settings.ExportWhenCrop.Read());
}

// The key is typed and shown masked; the settings file holds only its encoded form.
TEST_F(SettingsTest, TheOcrServiceKeyIsStoredOnlyEncodedAndComesBackWhole) {
    // Starts from an empty key so the box starts empty.
    settings.OcrCredentialPrefix.Write(wxString());
    Open();
    auto* key = Child<wxTextCtrl>("ocr_key");
    EXPECT_TRUE(key->GetValue().empty());
    EXPECT_TRUE(key->HasFlag(wxTE_PASSWORD));
    // The typed value contains "secret", which must appear in neither the stored form nor the
    // file.
    const std::string typed = "access_token=24.secret/token+x&image=";
    key->SetValue(typed);  // sends the text event as typing does
    dialog->Destroy();
    dialog = nullptr;

    const wxString stored = Restart().settings.OcrCredentialPrefix.Read();
    EXPECT_EQ(stored.Find("secret"), wxNOT_FOUND) << stored;
    // Decoding the stored form must give back exactly what was typed.
    EXPECT_EQ(DecodeCredentialPrefix(std::string(stored.utf8_str())), typed);
    const std::string file = ReadWholeFile(std::string(config.Store().FilePath().utf8_str()));
    // Checks the raw file as well, not only the value read back.
    EXPECT_EQ(file.find("secret"), std::string::npos);
    Open();
    // Reopening shows the whole decoded key in the box.
    EXPECT_EQ(Child<wxTextCtrl>("ocr_key")->GetValue(), typed);
}

TEST_F(SettingsTest, HotKeyBoxStartsAndStopsTheListener) {
    settings.UseHotKey.Set(false);
    Open();
    Toggle("use_hotkey", true);
    EXPECT_TRUE(IsHotKeyHookRunning());
    Toggle("use_hotkey", true);  // a second start while it runs starts nothing new
    EXPECT_TRUE(IsHotKeyHookRunning());
    EXPECT_TRUE(settings.UseHotKey.Read());
    Toggle("use_hotkey", false);
    EXPECT_FALSE(IsHotKeyHookRunning());
    // The turned-off box is stored as 0. The -1 default would show that no entry was written.
    EXPECT_EQ(config.Store().ReadLong("settingUseHotKey", -1), 0);
}

TEST_F(SettingsTest, ShortcutIsCreatedAndReplacedOnTheDesktop) {
    ScopedTempDir home;
    // A localised folder name set in user-dirs.dirs, so the shortcut has to go where
    // XDG_DESKTOP_DIR points, not to a fixed Desktop path.
    const std::string desktop = home.Path() + "/Arbeitsfläche";
    std::filesystem::create_directories(desktop);
    WriteWholeFile(home.Path() + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desktop + "\"\n");
    ScopedEnv configHome("XDG_CONFIG_HOME", home.Path().c_str());
    ModalAnswerer answerer;
    Open();
    // Pressed twice: the second press replaces the first launcher and still reports success.
    Press("create_shortcut");
    Press("create_shortcut");
    EXPECT_EQ(answerer.messages, (std::vector<wxString>{_("已创建快捷方式"), _("已创建快捷方式")}));
    const std::string launcher = ReadWholeFile(desktop + "/Pictaro.desktop");
    // The launcher must run the program file, quoted.
    EXPECT_NE(launcher.find("Exec=\"" + std::string(config.GetPaths().programFile.utf8_str()) + "\"\n"),
              std::string::npos)
        << launcher;
    EXPECT_TRUE(
        std::filesystem::exists(std::string(config.GetPaths().LauncherIconFile().utf8_str())));
}

TEST_F(SettingsTest, AShortcutThatCannotBeCreatedIsReported) {
    ScopedTempDir home;
    // A plain file where the desktop folder would be, so the shortcut cannot be created inside it
    // and an error message is shown.
    WriteWholeFile(home.Path() + "/Desktop", "a file where the desktop folder should be");
    ScopedEnv homeVariable("HOME", home.Path().c_str());
    ScopedEnv configHome("XDG_CONFIG_HOME", home.Path().c_str());
    ModalAnswerer answerer;
    Open();
    Press("create_shortcut");
    EXPECT_EQ(answerer.messages, std::vector<wxString>{_("错误: 无法创建快捷方式")});
}

TEST_F(SettingsTest, AutomaticUpdateIsOnUnlessTurnedOffAndSaysWhatTheCheckSends) {
    // Nothing stored: on, as a first start has it.
    ASSERT_FALSE(config.Store().Has("settingAutoUpdate"));
    EXPECT_TRUE(Restart().settings.AutoUpdate.Read());
    settings.AutoUpdate.Set(true);
    Open();
    auto* box = Child<wxCheckBox>("auto_update");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel(), _("自动更新"));
    EXPECT_TRUE(box->GetValue());
    // Wrapped where it is longer than the dialog is wide, never cut off.
    auto* sends = Child<wxStaticText>("auto_update_sends");
    wxString line = sends->GetLabel();
    line.Replace("\n", " ");
    EXPECT_EQ(line, _("检查更新时发送: 版本, 账号名, 计算机名, 积分, 系统描述"));
    // The wrapped text's right edge must lie inside the dialog's client area.
    EXPECT_LE(sends->GetRect().GetRight(), dialog->GetClientSize().GetWidth());

    // The box on the screen changes with its value.
    ASSERT_TRUE(WaitFor([&] { return box->IsShownOnScreen(); }));
    PumpEvents(200);
    // Captures the box's pixels while it is checked, then waits for a capture that differs after
    // unchecking, showing that the drawn state follows the value.
    const wxRect onScreen = box->GetScreenRect();
    const wxImage checked = CaptureScreenRect(onScreen).ConvertToImage();
    Toggle("auto_update", false);
    box->Refresh();
    EXPECT_TRUE(WaitFor([&] {
        return !SamePixels(CaptureScreenRect(onScreen).ConvertToImage(), checked);
    }));
    EXPECT_FALSE(settings.AutoUpdate.Read());
    EXPECT_FALSE(Restart().settings.AutoUpdate.Read());

    settings.AutoUpdate.Set(false);  // as the gui tests run
    // Removes the key so the next run's first assertion again finds nothing stored.
    config.Store().Delete("settingAutoUpdate");
}
