/*
 * Builds the multipart upload body from an UploadForm, as text fields followed by the PNG and JPEG
 * files, and checks the picture sizes the service takes.
 */
#include "base/UploadForm.h"

#include "base/MultipartBody.h"

namespace {

// Text fields are sent as their UTF-8 bytes.
std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

bool IsAcceptedUploadSize(int width, int height) {
    const int accepted[][2] = {{256, 256}, {512, 512}, {640, 360}, {320, 180}};
    for (const auto& size : accepted) {
        // Width and height must match in this order, so 360 by 640 is refused.
        if (width == size[0] && height == size[1]) return true;
    }
    return false;
}

std::string BuildUploadBody(const UploadForm& form) {
    MultipartBody body;
    body.AppendTextPart("appVersion", Utf8(form.appVersion));
    body.AppendTextPart("client_name", Utf8(form.clientName));
    body.AppendTextPart("width", std::to_string(form.width));
    body.AppendTextPart("height", std::to_string(form.height));
    // The icon category is sent as "1" and the other as "2"; a list with nothing selected sends
    // "cat" as "-1".
    body.AppendTextPart("topset", form.iconCategory ? "1" : "2");
    body.AppendTextPart("cat", std::to_string(form.categoryIndex));
    body.AppendTextPart("title", Utf8(form.title));
    body.AppendTextPart("desc", Utf8(form.description));
    body.AppendTextPart("tag1", Utf8(form.tag1));
    body.AppendTextPart("tag2", Utf8(form.tag2));
    body.AppendTextPart("upload_device", "2");
    body.AppendTextPart("dec_original", Flag(form.declaredOriginal));
    body.AppendTextPart("dec_attribute", Flag(form.needsAttribution));
    // When signed out, email and password are sent as the literal "none" and the name is the
    // random one.
    body.AppendTextPart("email", form.signedIn ? Utf8(form.email) : "none");
    body.AppendTextPart("name", Utf8(form.signedIn ? form.accountName : form.randomName));
    body.AppendTextPart("password", form.signedIn ? Utf8(form.password) : "none");
    body.AppendFilePart(form.pngBytes, "uploadPng", "png");
    body.AppendFilePart(form.jpegBytes, "uploadJpeg", "jpeg");
    return body.Finish();
}
