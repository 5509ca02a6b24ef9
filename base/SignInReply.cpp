/*
 * Reads a sign-in reply into its account, and refuses the whole reply when the points field cannot
 * be read.
 */
#include "base/SignInReply.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace {

std::optional<long> ReadPoints(const wxString& text) {
    if (text.empty()) return 0L;
    const std::string digits(text.utf8_str());
    std::int32_t points = 0;
    const char* end = digits.data() + digits.size();
    // Every byte must be used and the value must fit 32 bits: "12a" stops early and "3000000000"
    // is out of range, so both give no value.
    const auto [stop, error] = std::from_chars(digits.data(), end, points);
    if (error != std::errc() || stop != end) return std::nullopt;
    return points;
}

}  // namespace

std::optional<SignInReply> ReadSignInReply(const ReplyFields& reply) {
    const std::optional<long> points = ReadPoints(reply.Value("bonusPoint"));
    if (!points) return std::nullopt;
    return SignInReply{reply.Value("name"), *points};
}
