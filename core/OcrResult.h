#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

// What one recognition gives, whichever engine ran it.
struct OCRResult {
    // The translated message of a failure that has one; empty when the exchange itself failed.
    wxString errorText;
    // One entry per recognised line, in reading order.
    std::vector<wxString> lines;
    // The online service's whole reply as received (nothing for the offline engine).
    std::string rawReply;
};
