#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <wx/string.h>

// The OCR service's JSON reply: an object whose "words_result" array holds one object per line
// with the line's text in "words".

// Replies larger than this, or nested deeper than kOcrReplyMaxDepth, are not read at all.
constexpr std::size_t kOcrReplyMaxBytes = 4 * 1024 * 1024;
constexpr int kOcrReplyMaxDepth = 64;

// Appends the text of every line to `lines`, in the reply's order; an element whose "words" is
// missing or not a string is skipped. False when the bytes are not such a reply (not JSON, not
// an object, no "words_result" array, too large or too deep); `lines` is then untouched.
bool ReadOcrReply(const std::string& bytes, std::vector<wxString>& lines);
