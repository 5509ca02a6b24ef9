#include "base/OcrReply.h"

#include <nlohmann/json.hpp>

#include "base/Utf8Text.h"

namespace {

// Brackets outside strings, counted before the parser sees the bytes, so that no reply can make
// it build (or later destroy) a structure of any depth.
bool NestedTooDeep(const std::string& bytes, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool ReadOcrReply(const std::string& bytes, std::vector<wxString>& lines) {
    if (bytes.size() > kOcrReplyMaxBytes || NestedTooDeep(bytes, kOcrReplyMaxDepth)) return false;
    // Without exceptions: text that is not JSON gives a discarded value.
    const nlohmann::json reply = nlohmann::json::parse(bytes, nullptr, false);
    if (!reply.is_object()) return false;
    const auto found = reply.find("words_result");
    if (found == reply.end() || !found->is_array()) return false;
    for (const nlohmann::json& element : *found) {
        if (!element.is_object()) continue;
        const auto words = element.find("words");
        if (words == element.end() || !words->is_string()) continue;
        wxString line;
        if (DecodeUtf8(words->get_ref<const std::string&>(), line)) lines.push_back(line);
    }
    return true;
}
