/*
 * Checks the multipart body built for a picture upload, byte for byte, against a body assembled by
 * hand. Lines ends every line with CRLF. TextPart builds one form field part. FileParts builds the
 * PNG and JPEG parts and the closing delimiter. EmptyForm and FullForm feed BuildUploadBody, which
 * must put the fields in a fixed order before the two files. Further tests tie the boundary in the
 * content type to the body and fix the set of accepted picture sizes.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/MultipartBody.h"
#include "base/UploadForm.h"

namespace {

// Picture bytes with line ends, hyphens and a zero byte in them: they must pass untouched.
const std::string kPng("\x89PNG\r\n\x1a\n\0IEND", 12);
// Both picture strings give their length, because a string built from a char pointer alone would
// end at the first zero byte.
const std::string kJpeg("\xff\xd8\xff\xe0\0\r\n--\xff\xd9", 11);

// The last line gets a CRLF too, so each value is followed by CRLF before the next delimiter.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The delimiter line is "--" followed by the boundary named in the content type: 13 hyphens here
// against 11 there.
std::string TextPart(const std::string& name, const std::string& value) {
    return Lines({"-------------Pictaro-20210630",
                  "Content-Disposition: form-data; name=\"" + name + "\"", "", value});
}

// The final delimiter ends with an extra "--", which closes the body.
std::string FileParts() {
    return Lines({"-------------Pictaro-20210630",
                  "Content-Disposition: form-data; name=\"uploadPng\"; filename=\"uploadPng.png\"",
                  "Content-Type: image/png", "", kPng, "-------------Pictaro-20210630",
                  "Content-Disposition: form-data; name=\"uploadJpeg\"; "
                  "filename=\"uploadJpeg.jpeg\"",
                  "Content-Type: image/jpeg", "", kJpeg, "-------------Pictaro-20210630--"});
}

// Text fields stay empty and the user is signed out, so only the numbers, the generated name and
// the pictures carry data.
UploadForm EmptyForm() {
    UploadForm form;
    form.appVersion = "1.2024.2.6";
    form.clientName = "Debian GNU/Linux 12 (bookworm)";
    form.width = 256;
    form.height = 256;
    form.categoryIndex = 6;
    form.randomName = "User_20240206_101500";
    form.pngBytes = kPng;
    form.jpegBytes = kJpeg;
    return form;
}

// Fills every text field with non-ASCII text, an ampersand, a CRLF and a password with characters
// that a URL query would escape. The expected body carries them raw as UTF-8.
UploadForm FullForm(bool signedIn) {
    UploadForm form = EmptyForm();
    form.width = 640;
    form.height = 360;
    form.iconCategory = true;
    form.categoryIndex = 0;
    form.title = wxString::FromUTF8("日落 & sea");
    form.description = "two\r\nlines";
    form.tag1 = wxString::FromUTF8("风景");
    form.tag2 = "sun";
    form.declaredOriginal = true;
    form.needsAttribution = true;
    form.signedIn = signedIn;
    form.email = "someone@example.com";
    form.accountName = wxString::FromUTF8("小明");
    form.password = "a&b#c d%";
    return form;
}

}  // namespace

// The expected bodies show the mapping. topset is "1" for an icon category and "2" otherwise.
// Flags are sent as "1" or "0". A signed-out form sends "none" for email and password and
// randomName as name, even when account details are set.
TEST(UploadForm, BodyHasTheServicesLayoutByteForByte) {
    const std::string head = TextPart("appVersion", "1.2024.2.6") +
                             TextPart("client_name", "Debian GNU/Linux 12 (bookworm)");
    const std::string fullMiddle =
        TextPart("width", "640") + TextPart("height", "360") + TextPart("topset", "1") +
        TextPart("cat", "0") + TextPart("title", "日落 & sea") + TextPart("desc", "two\r\nlines") +
        TextPart("tag1", "风景") + TextPart("tag2", "sun") + TextPart("upload_device", "2") +
        TextPart("dec_original", "1") + TextPart("dec_attribute", "1");
    struct Case {
        const char* what;
        UploadForm form;
        std::string expected;
    };
    const Case cases[] = {
        {"256 x 256, empty texts, signed out", EmptyForm(),
         head + TextPart("width", "256") + TextPart("height", "256") + TextPart("topset", "2") +
             TextPart("cat", "6") + TextPart("upload_device", "2") + TextPart("dec_original", "0") +
             TextPart("dec_attribute", "0") + TextPart("email", "none") +
             TextPart("name", "User_20240206_101500") + TextPart("password", "none") + FileParts()},
        {"every field, signed in", FullForm(true),
         head + fullMiddle + TextPart("email", "someone@example.com") + TextPart("name", "小明") +
             TextPart("password", "a&b#c d%") + FileParts()},
        {"every field, signed out", FullForm(false),
         head + fullMiddle + TextPart("email", "none") + TextPart("name", "User_20240206_101500") +
             TextPart("password", "none") + FileParts()},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildUploadBody(c.form), c.expected) << c.what;
}

// The boundary is the text after "formBoundary=", which is 13 characters long.
TEST(UploadForm, ContentTypeNamesTheBoundaryTheBodyUses) {
    const std::string type = MultipartBody::kContentType;
    EXPECT_EQ(type, "multipart/form-data; formBoundary=-----------Pictaro-20210630");
    const std::string boundary = type.substr(type.find("formBoundary=") + 13);
    const std::string body = BuildUploadBody(EmptyForm());
    // "--" + boundary + "--\r\n" is 6 characters longer than the boundary. Finding it at size
    // minus boundary size minus 6 therefore means the body ends with it.
    EXPECT_EQ(body.rfind("--" + boundary + "--\r\n"), body.size() - boundary.size() - 6);
}

// Orientation matters: 640 x 360 is accepted but 360 x 640 is not.
TEST(UploadForm, AcceptsOnlyTheServicesFourSizes) {
    for (const auto& [width, height] : {std::pair{256, 256}, {512, 512}, {640, 360}, {320, 180}}) {
        EXPECT_TRUE(IsAcceptedUploadSize(width, height)) << width << "x" << height;
    }
    for (const auto& [width, height] :
         {std::pair{257, 257}, {512, 256}, {360, 640}, {180, 320}, {0, 0}, {1024, 1024}}) {
        EXPECT_FALSE(IsAcceptedUploadSize(width, height)) << width << "x" << height;
    }
}
