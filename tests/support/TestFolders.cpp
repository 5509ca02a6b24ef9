/*
 * Test helpers for files and the environment: a temporary folder made with mkdtemp and removed
 * recursively, an environment variable restored at scope end, and whole-file reads and writes in
 * binary mode.
 */
#include "tests/support/TestFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

ScopedTempDir::ScopedTempDir() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR is treated like an unset one.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/pictaro-test-XXXXXX";
    // If mkdtemp fails the path stays empty.
    if (mkdtemp(pattern.data())) m_path = pattern;
}

ScopedTempDir::~ScopedTempDir() {
    std::error_code ignored;
    // Folders made read-only by a test must not survive it.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name) {
    const char* old = std::getenv(name);
    m_hadOld = old != nullptr;
    // Copied at once, since the setenv or unsetenv that follows may invalidate the pointer getenv
    // returned.
    if (old) m_old = old;
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv() {
    if (m_hadOld) {
        setenv(m_name.c_str(), m_old.c_str(), 1);
    } else {
        unsetenv(m_name.c_str());
    }
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened yields an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
