#pragma once

#include <wx/string.h>

#include "base/ReplyFields.h"
#include "base/VersionText.h"

// What an update check's reply (one with "ret" 0) announces, measured against our version.
struct UpdateAnnouncement {
    // "version" is newer than ours: the build's digest and signature are to be kept.
    bool newer = false;
    wxString link;  // "link": the archive
    wxString hash;  // "hash": MD5 of the program inside the archive
    wxString sig;   // "sig": URL-safe Base64 of the program's signature

    // A newer build with a link, a digest and a signature that decodes: worth the download.
    // Without any of them the file could never be installed.
    bool WorthFetching() const;
};

UpdateAnnouncement ReadUpdateReply(const ReplyFields& reply, const VersionNumbers& ourVersion);

// Whether a check is due: never checked (0 or less), 24 hours or more since the last one, or a
// last check that lies in the future.
bool IsUpdateCheckDue(long lastCheck, long now);
