#include "base/ReplyFields.h"

#include <wx/arrstr.h>
#include <wx/uri.h>

#include <string>

#include "base/FormCodec.h"

namespace {

// The schemes the toolkit's URL class has protocols for, compared as it does: case-sensitive.
// Its own check takes an empty authority ("http://?ret=0") for a host; a reply needs a real one.
bool IsKnownUrl(const wxURI& uri) {
    const wxString scheme = uri.GetScheme();
    if (scheme == "file") return true;
    if (scheme != "http" && scheme != "ftp") return false;
    return uri.HasServer() && !uri.GetServer().empty();
}

}  // namespace

wxString ReplyFields::Value(const wxString& key) const {
    const auto found = fields.find(key);
    return found == fields.end() ? wxString() : found->second;
}

bool ParseReplyFields(const wxString& text, ReplyFields& reply) {
    reply = ReplyFields();
    const wxURI uri(text);
    if (!uri.HasScheme() || !IsKnownUrl(uri)) return false;

    // The URI class keeps the query escaped, and escapes what was not, so it is ASCII here.
    const std::string query(uri.GetQuery().utf8_str());
    const std::string bytes = FormDecode(query);
    const wxString decoded = wxString::FromUTF8(bytes.data(), bytes.size());
    for (const wxString& piece : wxSplit(decoded, '&', '\0')) {
        const int equals = piece.Find('=');
        if (equals != wxNOT_FOUND) reply.fields[piece.Left(equals)] = piece.Mid(equals + 1);
    }
    reply.hasFields = !reply.fields.empty();
    return true;
}
