#pragma once

// True for exactly one argument "-V": the version query the self-update runs on a new copy.
bool IsVersionQuery(int argc, const char* const* argv);

// Writes "<version> Release" with no line end.
void PrintVersion();
