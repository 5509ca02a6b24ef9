#include <gtest/gtest.h>

#include <wx/intl.h>
#include <wx/menu.h>

#include "app/LanguageSetup.h"
#include "frame/PictaroFrame.h"
#include "tests/support/TestFolders.h"

TEST(Language, MenuTitlesFollowTheSystemLanguage) {
    struct Case {
        const char* lang;
        std::vector<wxString> titles;
    };
    const Case cases[] = {
        {"en_US.UTF-8", {"File", "Edit", "Tools", "Help"}},
        {"de_DE.UTF-8", {"File", "Edit", "Tools", "Help"}},
        {"zh_CN.UTF-8", {wxString::FromUTF8("文件"), wxString::FromUTF8("编辑"),
                         wxString::FromUTF8("工具"), wxString::FromUTF8("帮助")}},
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv messages("LC_MESSAGES", nullptr);
        ScopedEnv language("LANGUAGE", nullptr);
        ScopedEnv lang("LANG", c.lang);
        {
            wxLocale locale;
            InstallTranslations(locale);
            auto* frame = new PictaroFrame(nullptr, wxID_ANY, "Pictaro", wxDefaultPosition,
                                           wxSize(510, 460));
            wxMenuBar* bar = frame->GetMenuBar();
            ASSERT_EQ(bar->GetMenuCount(), c.titles.size());
            for (size_t i = 0; i < c.titles.size(); ++i) {
                EXPECT_EQ(bar->GetMenuLabelText(i), c.titles[i]) << c.lang;
            }
            frame->Destroy();
        }
        wxTranslations::Set(nullptr);
    }
}
