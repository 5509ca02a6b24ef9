/*
 * Recognises a lone "-V" argument and answers it by writing the version and " Release", flushed at
 * once.
 */
#include "base/CommandLine.h"

#include <cstdio>
#include <cstring>

#include "base/VersionText.h"

bool IsVersionQuery(int argc, const char* const* argv) {
    return argc == 2 && std::strcmp(argv[1], "-V") == 0;
}

void PrintVersion() {
    std::fputs(kPictaroVersion, stdout);
    std::fputs(" Release", stdout);
    std::fflush(stdout);
}
