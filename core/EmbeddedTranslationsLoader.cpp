/*
 * Serves translation catalogs from resources embedded in the executable, looking them up by the
 * upper-cased domain and language.
 */
#include "core/EmbeddedTranslationsLoader.h"

#include <wx/arrstr.h>

#include "resources/EmbeddedResources.h"

namespace {

// Only languages listed here are reported as available, though LoadCatalog accepts any language
// whose resource exists.
const char* const kLanguages[] = {"en"};

wxString ResourceName(const wxString& domain, const wxString& lang) {
    return (domain + "_" + lang).Upper();
}

}  // namespace

wxMsgCatalog* EmbeddedTranslationsLoader::LoadCatalog(const wxString& domain,
                                                      const wxString& lang) {
    // "en_US" and the like fall back to the language's own catalog.
    for (const wxString& name : {ResourceName(domain, lang), ResourceName(domain, lang.BeforeFirst('_'))}) {
        const ResourceBytes bytes = FindEmbeddedResource(name.utf8_str());
        if (!bytes.data) continue;
        const wxScopedCharBuffer data =
            wxScopedCharBuffer::CreateNonOwned(reinterpret_cast<const char*>(bytes.data), bytes.size);
        return wxMsgCatalog::CreateFromData(data, domain);
    }
    return nullptr;
}

wxArrayString EmbeddedTranslationsLoader::GetAvailableTranslations(const wxString& domain) const {
    wxArrayString found;
    for (const char* lang : kLanguages) {
        if (FindEmbeddedResource(ResourceName(domain, lang).utf8_str()).data) found.push_back(lang);
    }
    return found;
}
