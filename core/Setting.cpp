/*
 * Supplies the type-specific halves of Setting<T>: how each value type becomes store entries and
 * how it is read back from an open wxFileConfig with the setting's fallback.
 */
#include "core/Setting.h"

template <>
std::vector<StoreEntry> Setting<bool>::Entries(const bool& value) const {
    // A switch is kept as the number 1 or 0.
    return {{m_key, value ? 1L : 0L}};
}

template <>
bool Setting<bool>::ReadFrom(const wxFileConfig& config) const {
    // A missing key reads the fallback as 0 or 1; any stored nonzero number, e.g. 2, counts as
    // true.
    return config.ReadLong(m_key, m_fallback ? 1 : 0) != 0;
}

template <>
std::vector<StoreEntry> Setting<long>::Entries(const long& value) const {
    return {{m_key, value}};
}

template <>
long Setting<long>::ReadFrom(const wxFileConfig& config) const {
    return config.ReadLong(m_key, m_fallback);
}

template <>
std::vector<StoreEntry> Setting<wxString>::Entries(const wxString& value) const {
    return {{m_key, value}};
}

template <>
wxString Setting<wxString>::ReadFrom(const wxFileConfig& config) const {
    return config.Read(m_key, m_fallback);
}

template <>
std::vector<StoreEntry> Setting<SelectionRect>::Entries(const SelectionRect& value) const {
    // E.g. key "cropRect" gives the entries cropRectX, cropRectY, cropRectWidth and
    // cropRectHeight.
    return {{m_key + "X", long{value.x}},
            {m_key + "Y", long{value.y}},
            {m_key + "Width", long{value.width}},
            {m_key + "Height", long{value.height}}};
}

template <>
SelectionRect Setting<SelectionRect>::ReadFrom(const wxFileConfig& config) const {
    // Each part falls back on its own, so a file lacking only "Width" keeps its stored X, Y and
    // Height; stored numbers are narrowed to int32 by the cast.
    const auto read = [&](const char* part, std::int32_t fallback) {
        return static_cast<std::int32_t>(config.ReadLong(m_key + part, fallback));
    };
    return {read("X", m_fallback.x), read("Y", m_fallback.y), read("Width", m_fallback.width),
            read("Height", m_fallback.height)};
}
