#include "core/ServiceMessages.h"

#include "base/Translate.h"

namespace {

struct Texts {
    const char* shown;
    const char* logged;
};

// Rows in the order of ServiceOutcome up to Success, columns in the order of ServiceCaller.
// "%d" takes the HTTP status.
const Texts kMessages[][3] = {
    // server not found
    {{"", N_("错误: 查询不到服务器")},
     {N_("错误: 查询不到服务器"), ""},
     {N_("错误: 查询不到服务器"), ""}},
    // limit exceeded
    {{"", N_("错误: 次数超出限制")},
     {N_("错误: 登录次数超出限制"), ""},
     {N_("上传错误: 上传次数超出限制, 请查看帮助"), ""}},
    // network or reply error
    {{"", N_("错误: 网络异常或返回异常: Code %d")},
     {N_("错误: 网络异常或返回异常"), ""},
     {N_("上传错误: 网络异常或返回异常"), N_("上传错误: 网络异常或返回异常: Code %d")}},
    // unreadable reply
    {{"", N_("错误: 返回解析异常")},
     {N_("错误: 返回解析异常."), ""},
     {N_("上传错误: 返回解析异常"), ""}},
    // refused
    {{"", ""}, {N_("错误: 账号或密码不对."), ""}, {N_("上传失败"), ""}},
    // success
    {{"", N_("查询版本成功")}, {N_("登录成功"), ""}, {N_("上传成功"), ""}},
};

wxString Render(const char* text, long status) {
    if (!*text) return wxString();
    const wxString translated = _(text);
    return translated.Contains("%d") ? wxString::Format(translated, static_cast<int>(status))
                                     : translated;
}

}  // namespace

ServiceMessage MessageFor(ServiceCaller caller, const ServiceResult& result) {
    if (result.outcome == ServiceOutcome::Aborted) return {};
    const Texts& texts = kMessages[static_cast<int>(result.outcome)][static_cast<int>(caller)];
    return {Render(texts.shown, result.status), Render(texts.logged, result.status)};
}
