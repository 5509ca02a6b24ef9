#pragma once

#include <wx/string.h>

#include <string>

// Everything one shared picture carries to the service.
struct UploadForm {
    wxString appVersion;
    wxString clientName;  // the operating-system description, not the computer's name
    int width = 0;
    int height = 0;
    bool iconCategory = false;  // "图标" rather than "生活"
    int categoryIndex = -1;     // -1 when no list entry is selected
    wxString title;
    wxString description;
    wxString tag1;
    wxString tag2;
    bool declaredOriginal = false;
    bool needsAttribution = false;

    // The current user: the account while signed in, else the anonymous name.
    bool signedIn = false;
    wxString email;
    wxString accountName;
    wxString password;
    wxString randomName;

    std::string pngBytes;
    std::string jpegBytes;
};

// The service takes pictures of exactly 256 x 256, 512 x 512, 640 x 360 and 320 x 180 only.
bool IsAcceptedUploadSize(int width, int height);

// The multipart body, to be sent with MultipartBody::kContentType.
std::string BuildUploadBody(const UploadForm& form);
