/*
 * Tests OCRRecognizeFile against the TestWebServer over HTTPS. Environment variables point the OCR
 * address and the trusted CA file at that server. Each test writes a picture file, sets the reply
 * for the OCR path, and checks the boolean result, the recognised lines, the error text and what
 * the server recorded. kOcrMaxPictureBytes and kOcrReplyMaxBytes are each probed just past their
 * limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FormCodec.h"
#include "base/OcrForm.h"
#include "base/OcrReply.h"
#include "base/Translate.h"
#include "core/OcrClient.h"
#include "core/WebClient.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestWebServer.h"

// The online recognition against a real HTTPS server on 127.0.0.1, trusted through the test CA.

namespace {

const char kPrefix[] = "access_token=test-token&image=";

class OcrClientTest : public testing::Test {
protected:
    TestWebServer server;
    ScopedTempDir folder;
    // Held by pointer so the variables are set only after SetUp has confirmed the server started;
    // they are restored when the fixture is destroyed.
    std::unique_ptr<ScopedEnv> address;
    std::unique_ptr<ScopedEnv> ca;

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        address = std::make_unique<ScopedEnv>("PICTARO_OCR_URL", server.HttpsAddress().c_str());
        ca = std::make_unique<ScopedEnv>("PICTARO_CA_FILE", server.CaFile().c_str());
    }

    std::string Picture(const std::string& name, const std::string& bytes) const {
        const std::string path = folder.Path() + "/" + name;
        WriteWholeFile(path, bytes);
        return path;
    }
    void Reply(const TestRoute& route) { server.SetRoute(OCRServicePath(), route); }
    // Uses a fresh WebClient for each call, so no client state carries over between recognitions.
    bool Recognize(const std::string& path, OCRResult& result) const {
        WebClient client;
        return OCRRecognizeFile(client, result, wxString::FromUTF8(path), kPrefix);
    }
};

std::vector<std::string> Texts(const OCRResult& result) {
    std::vector<std::string> texts;
    for (const wxString& line : result.lines) texts.emplace_back(line.utf8_str());
    return texts;
}

}  // namespace

TEST_F(OcrClientTest, PicturesUpToTheLimitAreSentAsForms) {
    Reply({200, R"({"words_result":[]})"});
    // A picture of exactly the limit is still accepted; the refused large picture in the next test
    // is one byte more.
    const std::string atLimit(kOcrMaxPictureBytes, '\x7f');
    OCRResult result;
    EXPECT_TRUE(Recognize(Picture("limit.png", atLimit), result));
    EXPECT_TRUE(result.errorText.empty());
    // One byte whose Base64 form ends in "==".
    OCRResult second;
    EXPECT_TRUE(Recognize(Picture("one.png", "A"), second));

    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const RecordedRequest& request : requests) {
        EXPECT_EQ(request.scheme, "https");
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, OCRServicePath());
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request.body.rfind(kPrefix, 0), 0u);
    }
    // std::size counts the terminating NUL of kPrefix, hence the minus one. The rest is the
    // form-encoded Base64 of the picture.
    const std::string encoded = requests[0].body.substr(std::size(kPrefix) - 1);
    EXPECT_EQ(Base64Decode(FormDecode(encoded)), atLimit);
    // The two padding '=' signs arrive percent-encoded as %3d.
    EXPECT_EQ(requests[1].body, std::string(kPrefix) + "QQ%3d%3d");
}

TEST_F(OcrClientTest, EmptyMissingAndTooLargePicturesAreRefusedWithoutARequest) {
    // An empty file, a missing file and a folder all get the empty-picture message. Only the
    // over-limit file gets the size message, and none of them reaches the server.
    const std::pair<std::string, wxString> cases[] = {
        {Picture("empty.png", ""), _("OCR 错误: 图片为空")},
        {folder.Path() + "/missing.png", _("OCR 错误: 图片为空")},
        {folder.Path(), _("OCR 错误: 图片为空")},
        {Picture("large.png", std::string(kOcrMaxPictureBytes + 1, 'x')),
         _("OCR 错误: 图片不能超过 4MB.")},
    };
    for (const auto& [path, message] : cases) {
        OCRResult result;
        EXPECT_FALSE(Recognize(path, result)) << path;
        EXPECT_EQ(result.errorText, message) << path;
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(OcrClientTest, EachKindOfReply) {
    const std::string picture = Picture("p.png", "picture");
    TestRoute cut{200, R"({"words_result":[{"words":"a"},{"words":"b"}]})"};
    cut.cut = true;
    struct Case {
        const char* name;
        TestRoute route;
        bool recognised;
        std::vector<std::string> lines;
        wxString errorText;
    };
    // A 500 status with a valid list still counts as recognised, and entries without words are
    // skipped. Replies that hold no list give the recognition error. An empty or cut body fails
    // with no message at all.
    const Case cases[] = {
        {"three, the second without words",
         {200, R"({"words_result":[{"words":"第一行"},{"x":1},{"words":"third"}]})"},
         true,
         {"第一行", "third"},
         wxString()},
        {"an empty list", {200, R"({"words_result":[]})"}, true, {}, wxString()},
        {"HTTP 500 with a list", {500, R"({"words_result":[{"words":"ok"}]})"}, true, {"ok"},
         wxString()},
        {"empty object", {200, "{}"}, false, {}, _("识别错误")},
        {"plain text", {200, "Service unavailable"}, false, {}, _("识别错误")},
        {"error reply", {200, R"({"error_code":110,"error_msg":"Access token invalid"})"}, false,
         {}, _("识别错误")},
        {"no body", {200, ""}, false, {}, wxString()},
        {"cut in the middle", cut, false, {}, wxString()},
    };
    for (const Case& c : cases) {
        Reply(c.route);
        OCRResult result;
        EXPECT_EQ(Recognize(picture, result), c.recognised) << c.name;
        EXPECT_EQ(Texts(result), c.lines) << c.name;
        EXPECT_EQ(result.errorText, c.errorText) << c.name;
        // A cut reply never arrives whole, so its raw text is not compared.
        if (!c.route.cut) {
            EXPECT_EQ(result.rawReply, c.route.body) << c.name;
        }
    }
}

TEST_F(OcrClientTest, AReplyTooLargeToReadIsARecognitionError) {
    TestRoute big;
    // The reply is 100 bytes over the read limit. The test expects the recognition error message,
    // not a failure with empty text.
    big.bodySize = kOcrReplyMaxBytes + 100;
    Reply(big);
    OCRResult result;
    EXPECT_FALSE(Recognize(Picture("p.png", "picture"), result));
    EXPECT_EQ(result.errorText, _("识别错误"));
}

TEST_F(OcrClientTest, UnreachableAndUntrustedServersFailWithoutAMessage) {
    const std::string picture = Picture("p.png", "picture");
    Reply({200, R"({"words_result":[]})"});
    {
        // The .invalid top-level domain never resolves, so the request cannot leave the machine.
        const ScopedEnv unreachable("PICTARO_OCR_URL", "https://no-such-host.invalid");
        OCRResult result;
        EXPECT_FALSE(Recognize(picture, result));
        EXPECT_TRUE(result.errorText.empty());
    }
    {
        // Without the test CA the server's certificate is not trusted, so the call fails before
        // the server records any request.
        const ScopedEnv untrusted("PICTARO_CA_FILE", nullptr);
        OCRResult result;
        EXPECT_FALSE(Recognize(picture, result));
        EXPECT_TRUE(result.errorText.empty());
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST(OcrServiceAddressTest, CompiledInIsHttpsOnItsOwnPort) {
    const ScopedEnv none("PICTARO_OCR_URL", nullptr);
    const BaseAddress address = OCRServiceAddress();
    EXPECT_EQ(address.scheme, "https");
    EXPECT_EQ(address.port, 0);
    EXPECT_FALSE(address.host.empty());
    EXPECT_EQ(OCRServicePath().rfind("/", 0), 0u);
}
