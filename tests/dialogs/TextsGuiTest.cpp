/*
 * Checks the texts a user reads in the dialogs, in English and in Chinese, using the test
 * support's ScopedLanguage to switch the translation for each test. Dialog texts are gathered in
 * two ways: CollectLabels walks a dialog's window tree for static labels, and ButtonLabelSpy hooks
 * modal dialogs to read a message box's button labels and answer it without showing it.
 * EnglishWords then reduces each text to the Latin words it contains, so a Chinese text passes
 * when that list comes back empty.
 */
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/regex.h>
#include <wx/stattext.h>

#include <set>

#include "app/PictaroApp.h"
#include "base/Translate.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/SettingDialog.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ScopedLanguage.h"

// The texts a user reads, in English and in Chinese.

namespace {

// Each call overwrites the one static string, so the reference it returns is good only until the
// next call.
const wxString& Text(const char* utf8) {
    static wxString text;
    text = wxString::FromUTF8(utf8);
    return text;
}

// Latin words of three letters or more in a text, except the names that stay as they are.
std::vector<wxString> EnglishWords(const wxString& text) {
    // Words in this set are left out of the result, and the comparison is case-sensitive, so
    // "PICTARO" would still be reported.
    static const std::set<wxString> names = {"Pictaro", "support", "pictaro", "app"};
    std::vector<wxString> words;
    // Words of one or two letters never match, so a bare "No" or "OK" slips through and needs its
    // own check.
    wxRegEx word("[A-Za-z]{3,}");
    wxString rest = text;
    // Each pass keeps only the text after the last match, so matching moves forward until nothing
    // is left. For "Pictaro support page v2", "Pictaro" and "support" are skipped, "page" is kept,
    // and "v2" has too few letters to match.
    while (word.Matches(rest)) {
        size_t start = 0;
        size_t length = 0;
        word.GetMatch(&start, &length);
        const wxString found = rest.Mid(start, length);
        if (!names.count(found)) words.push_back(found);
        rest = rest.Mid(start + length);
    }
    return words;
}

// Walks the tree depth first and appends the label of every wxStaticText below the window, in
// child order, at every depth.
void CollectLabels(wxWindow* window, std::vector<wxString>& labels) {
    for (wxWindow* child : window->GetChildren()) {
        const wxString name = child->GetName();
        // The system's own description and the version number are not the program's texts.
        if (dynamic_cast<wxStaticText*>(child) && name != "system_value" &&
            name != "version_value") {
            labels.push_back(child->GetLabel());
        }
        // Descends into every child, not only into static texts, so labels inside panels and
        // sizers' windows are found too.
        CollectLabels(child, labels);
    }
}

// Answers the reset question with No and remembers its button labels.
class ButtonLabelSpy : public wxModalDialogHook {
public:
    // The hook is active for exactly the spy's lifetime, so every modal dialog opened while it
    // exists goes through Enter.
    ButtonLabelSpy() { Register(); }
    ~ButtonLabelSpy() override { Unregister(); }
    std::vector<wxString> labels;

protected:
    // Returning anything other than wxID_NONE makes wxWidgets skip showing the dialog and use this
    // value as the result of ShowModal, so every modal dialog, message box or not, is answered No
    // at once.
    int Enter(wxDialog* dialog) override {
        // Only message boxes add labels, two per box, which is why the test below expects exactly
        // two after one question.
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            labels.push_back(box->GetYesLabel());
            labels.push_back(box->GetNoLabel());
        }
        return wxID_NO;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace

TEST(Texts, EnglishTextsAreSpelledAndMeanWhatTheyDo) {
    ScopedLanguage english("en_US.UTF-8");
    // Looks for a misspelling of "shortcut" in the English translation and prints the whole text
    // when it is found.
    EXPECT_EQ(_("使用全局快捷键").Find("shotcut"), wxNOT_FOUND) << _("使用全局快捷键");
    EXPECT_EQ(_("撤销"), "Undo");
}

TEST(Texts, TheEditorChoicesNameWhatTheyStandForHere) {
    ScopedLanguage english("en_US.UTF-8");
    PictaroConfig& config = wxGetApp().Config();
    SettingDialog dialog(config.GetSettings(), config.GetPaths(), nullptr, wxID_ANY, "settings",
                         wxDefaultPosition, wxSize(510, 460), wxDEFAULT_DIALOG_STYLE);
    // The combo box is found by its window name; the cast yields null when the window is missing
    // or of another type, so the ASSERT stops the test before any use.
    auto* editors = dynamic_cast<wxComboBox*>(dialog.FindWindow("default_editor"));
    ASSERT_NE(editors, nullptr);
    ASSERT_EQ(editors->GetCount(), 2u);
    for (unsigned int i = 0; i < editors->GetCount(); ++i) {
        // Each of the exactly two editor entries is checked, and any entry whose text starts with
        // that program name fails with the entry shown.
        EXPECT_FALSE(editors->GetString(i).StartsWith("MSPaint")) << editors->GetString(i);
    }
}

TEST(Texts, TheChineseAboutDialogAndResetQuestionHaveNoEnglishWords) {
    ScopedLanguage chinese("zh_CN.UTF-8");
    AboutDialog about(wxGetApp().Config().GetAddresses().supportPage, nullptr, wxID_ANY, Text("关于"),
                      wxDefaultPosition, wxSize(510, 460), wxDEFAULT_DIALOG_STYLE);
    std::vector<wxString> labels;
    // The system description and version fields are skipped by CollectLabels, so only the
    // program's own labels are tested.
    CollectLabels(&about, labels);
    for (const wxString& label : labels) {
        EXPECT_TRUE(EnglishWords(label).empty()) << label;
    }

    FrameDriver driver;
    ButtonLabelSpy spy;
    // Opening the reset item through the main window's edit menu raises a question box, which the
    // spy answers No without showing it.
    driver.ChooseEditItem("重置/修复");
    ASSERT_EQ(spy.labels.size(), 2u);
    for (const wxString& label : spy.labels) {
        // "No" has only two letters, so EnglishWords cannot catch it, and both button names are
        // looked for directly as substrings.
        EXPECT_TRUE(EnglishWords(label).empty() && label.Find("Yes") == wxNOT_FOUND &&
                    label.Find("No") == wxNOT_FOUND)
            << label;
    }
}
