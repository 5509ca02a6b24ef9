#include "platform/SecretStore.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <wx/filefn.h>

#include "platform/SecretLibrary.h"

namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.pictaro.Secret",
        SECRET_SCHEMA_NONE,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

using Attribute = std::pair<const char*, wxString>;

// The caller unrefs the table.
GHashTable* Attributes(std::initializer_list<Attribute> attributes) {
    GHashTable* table = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    for (const Attribute& attribute : attributes)
        g_hash_table_insert(table, g_strdup(attribute.first),
                            g_strdup(attribute.second.utf8_str()));
    return table;
}

wxString TakeMessage(GError* error) {
    const wxString message = wxString::FromUTF8(error->message);
    g_error_free(error);
    return message;
}

// Without a session bus, GLib would try to autolaunch one through X11; say no instead.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return *address != '\0';
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && wxFileExists(wxString::FromUTF8(runtime) + "/bus");
}

// The library when a Secret Service may be reached, else nullptr with the reason.
const SecretLibrary* Reachable(wxString* reason) {
    wxString why;
    const SecretLibrary* secret = nullptr;
    if (!HasSessionBus())
        why = "no D-Bus session bus";
    else if (!(secret = Secret()))
        why = "libsecret-1.so.0 could not be opened";
    if (reason && !secret) *reason = why;
    return secret;
}

}  // namespace

bool SecretStore::IsOk(wxString* reason) const {
    const SecretLibrary* secret = Reachable(reason);
    if (!secret) return false;
    // A search that matches nothing still has to reach the service.
    GHashTable* probe = Attributes({{"service", "org.pictaro.probe"}});
    GError* error = nullptr;
    gchar* found = secret->password_lookupv_sync(Schema(), probe, nullptr, &error);
    g_hash_table_unref(probe);
    secret->password_free(found);
    if (!error) return true;
    const wxString message = TakeMessage(error);
    if (reason) *reason = message;
    return false;
}

bool SecretStore::Save(const wxString& service, const wxString& user, const std::string& value,
                       wxString* error) const {
    const SecretLibrary* secret = Reachable(error);
    if (!secret) return false;
    GHashTable* attributes = Attributes({{"service", service}, {"user", user}});
    GError* failure = nullptr;
    const gboolean saved =
        secret->password_storev_sync(Schema(), attributes, SECRET_COLLECTION_DEFAULT,
                                     service.utf8_str(), value.c_str(), nullptr, &failure);
    g_hash_table_unref(attributes);
    if (failure) {
        const wxString message = TakeMessage(failure);
        if (error) *error = message;
        return false;
    }
    return saved;
}

bool SecretStore::Load(const wxString& service, wxString* user, std::string* value) const {
    const SecretLibrary* secret = Reachable(nullptr);
    if (!secret) return false;
    GHashTable* query = Attributes({{"service", service}});
    GError* error = nullptr;
    GList* items = secret->service_search_sync(
        nullptr, Schema(), query,
        static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), nullptr,
        &error);
    g_hash_table_unref(query);
    if (error) {
        g_error_free(error);
        return false;
    }
    bool found = false;
    if (items) {
        auto* item = static_cast<SecretItem*>(items->data);
        if (SecretValue* stored = secret->item_get_secret(item)) {
            gsize length = 0;
            const gchar* bytes = secret->value_get(stored, &length);
            if (value) value->assign(bytes, length);
            secret->value_unref(stored);
            found = true;
        }
        GHashTable* attributes = secret->item_get_attributes(item);
        const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, "user"));
        if (user && name) *user = wxString::FromUTF8(name);
        g_hash_table_unref(attributes);
    }
    g_list_free_full(items, g_object_unref);
    return found;
}

bool SecretStore::Delete(const wxString& service) const {
    const SecretLibrary* secret = Reachable(nullptr);
    if (!secret) return false;
    GHashTable* attributes = Attributes({{"service", service}});
    GError* error = nullptr;
    const gboolean removed = secret->password_clearv_sync(Schema(), attributes, nullptr, &error);
    g_hash_table_unref(attributes);
    if (error) {
        g_error_free(error);
        return false;
    }
    return removed;
}
