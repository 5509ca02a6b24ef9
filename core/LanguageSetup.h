#pragma once

class wxLocale;

// Installs the translations for the system language: the texts stay Chinese on Chinese
// systems and come from the embedded English catalog everywhere else.
void InstallTranslations(wxLocale& locale);
