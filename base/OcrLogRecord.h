#pragma once

#include <string>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

// One record of the OCR log, as UTF-8 bytes: the local date and time ("%Y-%m-%d %H:%M:%S"), the
// picture's file name, a line of 30 "#", every recognised line, then an empty line.
std::string OcrLogRecord(const wxDateTime& when, const wxString& imageName,
                         const std::vector<wxString>& lines);

// The recognised lines as the window shows and copies them: each followed by "\n".
wxString JoinRecognisedLines(const std::vector<wxString>& lines);
