# Writes one C++ source holding the bytes of every NAME=FILE pair in PAIRS,
# with a lookup table by NAME, so the program carries its resources inside.
# Called in script mode: cmake -DOUT=... -DPAIRS="a=b|c=d" -P EmbedFiles.cmake
string(REPLACE "|" ";" PAIRS "${PAIRS}")
set(arrays "")
set(table "")
set(index 0)
foreach(pair IN LISTS PAIRS)
    string(FIND "${pair}" "=" eq)
    string(SUBSTRING "${pair}" 0 ${eq} name)
    math(EXPR start "${eq} + 1")
    string(SUBSTRING "${pair}" ${start} -1 file)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" hexlen)
    math(EXPR size "${hexlen} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "static const unsigned char kData${index}[] = {\n${bytes}0};\n")
    string(APPEND table "    {\"${name}\", kData${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated at build time; do not edit.\n#include \"resources/EmbeddedResources.h\"\n#include <cstring>\n\n${arrays}
namespace {
struct Entry {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};
const Entry kEntries[] = {
${table}};
}  // namespace

ResourceBytes FindEmbeddedResource(const char* name) {
    for (const Entry& entry : kEntries) {
        if (std::strcmp(entry.name, name) == 0) return {entry.data, entry.size};
    }
    return {nullptr, 0};
}
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
