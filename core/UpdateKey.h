#pragma once

#include <string>

// Both come from the build (PICTARO_SELF_UPDATE, PICTARO_UPDATE_KEY); the source is made by
// CMake from core/UpdateKey.cpp.in.

// Whether this build updates itself at all; distribution packages leave it to their own
// package manager.
bool SelfUpdateBuilt();
// The public key (PEM) whose signature a downloaded build must carry; empty when the build was
// given none, and then no update is ever installed.
std::string UpdatePublicKey();
