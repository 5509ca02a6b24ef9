#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

// The fields of one reply of our web endpoints: the decoded pairs of the query of the URL the
// server answers with. A fresh object for every reply.
struct ReplyFields {
    wxStringToStringHashMap fields;
    bool hasFields = false;

    // The value of a key, empty text when the reply lacks it.
    wxString Value(const wxString& key) const;
    bool Has(const wxString& key) const { return fields.find(key) != fields.end(); }
};

// Fills `reply` from a reply text. False, with no fields, when the text is not a URL with a
// scheme the toolkit's URL class knows ("http", "ftp", "file") and, for "http" and "ftp", a
// host. The whole query is form-decoded before it is split at "&", so an encoded "&" or "="
// splits too; a later pair replaces an earlier one with the same key.
bool ParseReplyFields(const wxString& text, ReplyFields& reply);
