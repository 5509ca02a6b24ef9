#pragma once

#include <wx/string.h>

#include <optional>

#include "base/ReplyFields.h"

// The account a successful sign-in names.
struct SignInReply {
    wxString name;    // empty when the reply has none
    long points = 0;  // 0 when the reply has none
};

// No value when "bonusPoint" is given but is not a whole decimal number that fits the points
// (32 bits, signed): the reply is then one the program cannot read, not an account of 0 or of
// some leading digits.
std::optional<SignInReply> ReadSignInReply(const ReplyFields& reply);
