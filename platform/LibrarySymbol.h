#pragma once

#include <dlfcn.h>

#include <mutex>

// For libraries the program opens when it first needs them instead of linking them, so that its
// start does not pay for loading them and everything they bring along.
template <typename Function>
bool ResolveSymbol(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

// A library's functions, found once by the first caller on any thread: `find` opens the library,
// fills them in and says whether it could; nullptr ever after when it could not. The library
// stays open until the program ends.
template <typename Functions>
const Functions* FindOnce(bool (*find)(Functions&)) {
    static std::once_flag found;
    static Functions functions;
    static bool ok = false;
    std::call_once(found, [find] { ok = find(functions); });
    return ok ? &functions : nullptr;
}
