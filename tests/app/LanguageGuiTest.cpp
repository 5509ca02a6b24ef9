/*
 * Starts the main window under several LANG values with the overriding locale variables cleared.
 * For each it checks that installing translations logs nothing and that the menu titles are
 * English or Chinese. Non-Chinese cases must also end with an English C library locale. The big
 * buttons' labels must fit at a readable size.
 */
#include <gtest/gtest.h>

#include <clocale>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "core/LanguageSetup.h"
#include "frame/PictaroFrame.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolders.h"

namespace {

// Every big button's label fits inside the button with the font it ended up with.
void ExpectLabelsFit(const wxWindow* frame, const char* lang) {
    for (const char* name : {"select", "adjust", "crop", "export"}) {
        const auto* button = wxDynamicCast(frame->FindWindow(name), wxButton);
        ASSERT_NE(button, nullptr) << name;
        const wxFont font = button->GetFont();
        int width = 0;
        int height = 0;
        button->GetTextExtent(button->GetLabel(), &width, &height, nullptr, nullptr, &font);
        // The label, measured in the button's own font, must leave at least 8 pixels of the
        // button's width.
        EXPECT_LE(width, button->GetSize().x - 8) << lang << " " << name;
        // Any shrinking of the font to make a label fit must stop at 6 points.
        EXPECT_GE(font.GetFractionalPointSize(), 6.0) << lang << " " << name;
    }
}

}  // namespace

TEST(Language, MenusAndButtonsFollowTheSystemLanguage) {
    struct Case {
        const char* lang;
        std::vector<wxString> titles;
    };
    const Case cases[] = {
        {"en_US.UTF-8", {"File", "Edit", "Tools", "Help"}},
        {"de_DE.UTF-8", {"File", "Edit", "Tools", "Help"}},
        // An English locale the system does not have installed.
        {"en_GB.UTF-8", {"File", "Edit", "Tools", "Help"}},
        {"zh_CN.UTF-8", {wxString::FromUTF8("文件"), wxString::FromUTF8("编辑"),
                         wxString::FromUTF8("工具"), wxString::FromUTF8("帮助")}},
    };
    for (const Case& c : cases) {
        // LC_ALL, LC_MESSAGES and LANGUAGE override LANG, so all three are cleared and LANG alone
        // chooses.
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv messages("LC_MESSAGES", nullptr);
        ScopedEnv language("LANGUAGE", nullptr);
        ScopedEnv lang("LANG", c.lang);
        {
            // The locale lives only for this case and is destroyed before the translations are
            // reset below.
            wxLocale locale;
            {
                const LogCapture log;
                InstallTranslations(locale);
                EXPECT_TRUE(log.Text().empty()) << c.lang << ": " << log.Text();
            }
            // German too must end in an English locale, since its menus are expected in English.
            if (!wxString(c.lang).StartsWith("zh")) {
                EXPECT_TRUE(wxString(std::setlocale(LC_ALL, nullptr)).StartsWith("en_")) << c.lang;
            }
            auto* frame = NewMainWindow();
            wxMenuBar* bar = frame->GetMenuBar();
            // Exactly four menus in every language.
            ASSERT_EQ(bar->GetMenuCount(), c.titles.size());
            for (size_t i = 0; i < c.titles.size(); ++i) {
                EXPECT_EQ(bar->GetMenuLabelText(i), c.titles[i]) << c.lang;
            }
            ExpectLabelsFit(frame, c.lang);
            frame->Destroy();
        }
        // Removes the installed translations, so one case's catalog does not carry over into the
        // next.
        wxTranslations::Set(nullptr);
    }
}
