/*
 * Classifies canonical language names by exact match: only the listed Chinese region names count
 * as Chinese, and "en" or any "en_" name as English.
 */
#include "base/LanguageChoice.h"

bool ShowsChineseTexts(const wxString& canonicalLanguage) {
    static const char* const kChinese[] = {"zh", "zh_CN", "zh_TW", "zh_HK", "zh_MO", "zh_SG"};
    for (const char* name : kChinese) {
        if (canonicalLanguage == name) return true;
    }
    return false;
}

bool IsEnglishLanguage(const wxString& canonicalLanguage) {
    return canonicalLanguage == "en" || canonicalLanguage.StartsWith("en_");
}
