#pragma once

#include <string>

// Whether the whole text is an address the service accepts for an account: word characters,
// at most one "." or "_" joining a second run, "@", then a name and one or more ".name" groups.
// A word character is an ASCII letter, digit or "_".
bool IsEmailAddress(const std::string& text);
