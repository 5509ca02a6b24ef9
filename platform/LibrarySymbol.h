#pragma once

#include <dlfcn.h>

// For libraries the program opens when it first needs them instead of linking them, so that its
// start does not pay for loading them and everything they bring along.
template <typename Function>
bool ResolveSymbol(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}
