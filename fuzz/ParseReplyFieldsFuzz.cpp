// Any bytes a server might answer with, through the reply parser the way the web client hands
// them over (UTF-8 text).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/ReplyFields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    ReplyFields reply;
    const bool isUrl = ParseReplyFields(text, reply);
    // No fields without a URL, and the flag says whether there are any.
    if ((!isUrl && !reply.fields.empty()) || reply.hasFields != !reply.fields.empty()) {
        std::abort();
    }
    if (reply.Has("ret")) (void)reply.Value("ret").length();
    return 0;
}
