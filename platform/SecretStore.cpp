#include "platform/SecretStore.h"

#include <libsecret/secret.h>

#include <cstdlib>

#include <wx/filefn.h>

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

}  // namespace

bool SecretStore::IsOk(wxString* reason) const {
    if (!HasSessionBus()) {
        if (reason) *reason = "no D-Bus session bus";
        return false;
    }
    // A search that matches nothing still has to reach the service.
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "service",
                                               "org.pictaro.probe", nullptr);
    secret_password_free(found);
    if (!error) return true;
    const wxString message = TakeMessage(error);
    if (reason) *reason = message;
    return false;
}

bool SecretStore::Save(const wxString& service, const wxString& user, const std::string& value,
                       wxString* error) const {
    GError* failure = nullptr;
    const gboolean saved = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, service.utf8_str(), value.c_str(), nullptr, &failure,
        "service", static_cast<const char*>(service.utf8_str()), "user",
        static_cast<const char*>(user.utf8_str()), nullptr);
    if (failure) {
        const wxString message = TakeMessage(failure);
        if (error) *error = message;
        return false;
    }
    return saved;
}

bool SecretStore::Load(const wxString& service, wxString* user, std::string* value) const {
    if (!HasSessionBus()) return false;
    GHashTable* query = secret_attributes_build(Schema(), "service",
                                                static_cast<const char*>(service.utf8_str()),
                                                nullptr);
    GError* error = nullptr;
    GList* items = secret_service_search_sync(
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
        if (SecretValue* secret = secret_item_get_secret(item)) {
            gsize length = 0;
            const gchar* bytes = secret_value_get(secret, &length);
            if (value) value->assign(bytes, length);
            secret_value_unref(secret);
            found = true;
        }
        GHashTable* attributes = secret_item_get_attributes(item);
        const auto* stored = static_cast<const char*>(g_hash_table_lookup(attributes, "user"));
        if (user && stored) *user = wxString::FromUTF8(stored);
        g_hash_table_unref(attributes);
    }
    g_list_free_full(items, g_object_unref);
    return found;
}

bool SecretStore::Delete(const wxString& service) const {
    if (!HasSessionBus()) return false;
    GError* error = nullptr;
    const gboolean removed = secret_password_clear_sync(
        Schema(), nullptr, &error, "service", static_cast<const char*>(service.utf8_str()),
        nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    return removed;
}
