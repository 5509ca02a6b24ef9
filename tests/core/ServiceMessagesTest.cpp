/*
 * Checks which text MessageFor gives each caller for each service outcome: what is shown to the
 * user and what goes to the log.
 */
#include <gtest/gtest.h>

#include "base/Translate.h"
#include "core/ServiceMessages.h"

namespace {

ServiceResult Result(ServiceOutcome outcome, long status = 0) {
    ServiceResult result;
    result.outcome = outcome;
    result.status = status;
    return result;
}

// Converts explicitly from UTF-8 so the expected Chinese text does not depend on the locale's
// narrow-string conversion.
wxString Utf8(const char* text) {
    return wxString::FromUTF8(text);
}

}  // namespace

TEST(ServiceMessages, EachCallerHasItsOwnWordsForAnOutcome) {
    const ServiceResult limit = Result(ServiceOutcome::LimitExceeded, 429);
    // A rate limit met by the update check is only logged, while sign-in and upload each show
    // their own wording.
    EXPECT_EQ(MessageFor(ServiceCaller::UpdateCheck, limit).logged, Utf8("错误: 次数超出限制"));
    EXPECT_EQ(MessageFor(ServiceCaller::UpdateCheck, limit).shown, "");
    EXPECT_EQ(MessageFor(ServiceCaller::SignIn, limit).shown, Utf8("错误: 登录次数超出限制"));
    EXPECT_EQ(MessageFor(ServiceCaller::Upload, limit).shown,
              Utf8("上传错误: 上传次数超出限制, 请查看帮助"));

    const ServiceResult refused = Result(ServiceOutcome::Refused, 200);
    EXPECT_EQ(MessageFor(ServiceCaller::UpdateCheck, refused).logged, "");
    EXPECT_EQ(MessageFor(ServiceCaller::SignIn, refused).shown, Utf8("错误: 账号或密码不对."));
    EXPECT_EQ(MessageFor(ServiceCaller::Upload, refused).shown, Utf8("上传失败"));

    // An aborted call produces no message at all, neither shown nor logged.
    const ServiceMessage called =
        MessageFor(ServiceCaller::Upload, Result(ServiceOutcome::Aborted));
    EXPECT_TRUE(called.shown.empty() && called.logged.empty());
}

TEST(ServiceMessages, NetworkErrorsLogTheStatus) {
    const ServiceResult notFound = Result(ServiceOutcome::NetworkError, 404);
    EXPECT_EQ(MessageFor(ServiceCaller::UpdateCheck, notFound).logged,
              Utf8("错误: 网络异常或返回异常: Code 404"));
    EXPECT_EQ(MessageFor(ServiceCaller::SignIn, notFound).shown, Utf8("错误: 网络异常或返回异常"));
    const ServiceMessage upload =
        MessageFor(ServiceCaller::Upload, Result(ServiceOutcome::NetworkError));
    EXPECT_EQ(upload.shown, Utf8("上传错误: 网络异常或返回异常"));
    // Only the logged text carries the status; with the default status 0 it still reads Code 0.
    EXPECT_EQ(upload.logged, Utf8("上传错误: 网络异常或返回异常: Code 0"));
}
