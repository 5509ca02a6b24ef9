/*
 * Builds a multipart form body in m_bytes part by part. Finish returns a copy with the closing
 * delimiter and leaves the object unchanged, so it can be called again or appended to afterwards.
 */
#include "base/MultipartBody.h"

namespace {

const char kLineEnd[] = "\r\n";
// The delimiter lines are two hyphens and the value of the content type's parameter.
const char kDelimiter[] = "-------------Pictaro-20210630";

}  // namespace

const char MultipartBody::kContentType[] =
    "multipart/form-data; formBoundary=-----------Pictaro-20210630";

void MultipartBody::AppendTextPart(const std::string& name, const std::string& value) {
    // Skipped before anything is written, so a missing field leaves no delimiter behind.
    if (name.empty() || value.empty()) return;
    m_bytes += std::string(kDelimiter) + kLineEnd;
    m_bytes += "Content-Disposition: form-data; name=\"" + name + "\"" + kLineEnd;
    m_bytes += kLineEnd;
    m_bytes += value + kLineEnd;
}

void MultipartBody::AppendFilePart(const std::string& bytes, const std::string& name,
                                   const std::string& extension) {
    m_bytes += std::string(kDelimiter) + kLineEnd;
    m_bytes += "Content-Disposition: form-data; name=\"" + name + "\"; filename=\"" + name + "." +
               extension + "\"" + kLineEnd;
    m_bytes += "Content-Type: image/" + extension + kLineEnd;
    m_bytes += kLineEnd;
    m_bytes += bytes + kLineEnd;
}

std::string MultipartBody::Finish() const {
    // The final delimiter carries a trailing "--", which marks the end of the body.
    return m_bytes + kDelimiter + "--" + kLineEnd;
}
