#pragma once

#include <string>

// A multipart form body as our service reads it: every part starts with a boundary line and
// ends with CRLF, and the closing line ends the body. The service takes the boundary from a
// content-type parameter named "formBoundary", not "boundary".
class MultipartBody {
public:
    static const char kContentType[];

    // A part whose name or value is empty is left out.
    void AppendTextPart(const std::string& name, const std::string& value);
    // Sent with the file name "<name>.<extension>" and the type "image/<extension>".
    void AppendFilePart(const std::string& bytes, const std::string& name,
                        const std::string& extension);
    // The bytes with the closing line.
    std::string Finish() const;

private:
    std::string m_bytes;
};
