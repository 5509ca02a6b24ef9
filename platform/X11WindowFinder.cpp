#include "platform/X11WindowFinder.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// XCB replies are malloc'd and freed with free().
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, bool onlyIfExists) {
    const auto reply = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The property's bytes, empty when the window or the property is gone.
std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                     xcb_atom_t type, std::uint8_t* format = nullptr) {
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, type, 0, 65536),
        nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) return std::string();
    if (format) *format = reply->format;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, xcb_get_property_value_length(reply.get()));
}

// The names a title may be stored under.
struct TitleAtoms {
    xcb_atom_t netName;
    xcb_atom_t utf8;
};

std::string TitleOf(xcb_connection_t* connection, const TitleAtoms& atoms, xcb_window_t window) {
    std::string title = Property(connection, window, atoms.netName, atoms.utf8);
    if (title.empty()) title = Property(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    return title;
}

// The windows a window manager lists as its clients; empty when none does.
std::vector<xcb_window_t> ManagedWindows(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t list = Atom(connection, "_NET_CLIENT_LIST", true);
    if (list == XCB_ATOM_NONE) return {};
    std::uint8_t format = 0;
    const std::string bytes = Property(connection, root, list, XCB_ATOM_WINDOW, &format);
    if (format != 32 || bytes.size() < sizeof(xcb_window_t)) return {};
    std::vector<xcb_window_t> windows(bytes.size() / sizeof(xcb_window_t));
    std::memcpy(windows.data(), bytes.data(), windows.size() * sizeof(xcb_window_t));
    return windows;
}

bool IsShown(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply = Own(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Without a window manager's list: the shown windows below the root, and one level further
// for managers that wrap clients in frames of their own.
xcb_window_t SearchTree(xcb_connection_t* connection, const TitleAtoms& atoms, xcb_window_t parent,
                        const std::string& part, int depth) {
    const auto tree =
        Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
    if (!tree) return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        if (!IsShown(connection, children[i])) continue;
        if (TitleOf(connection, atoms, children[i]).find(part) != std::string::npos) {
            return children[i];
        }
        if (depth > 0) {
            if (const xcb_window_t found =
                    SearchTree(connection, atoms, children[i], part, depth - 1)) {
                return found;
            }
        }
    }
    return 0;
}

}  // namespace

X11WindowFinder::X11WindowFinder() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = screens.data->root;
}

X11WindowFinder::~X11WindowFinder() {
    if (m_connection) xcb_disconnect(m_connection);
}

unsigned long X11WindowFinder::FindByTitlePart(const std::string& part) {
    if (!m_connection) return 0;
    const TitleAtoms atoms{Atom(m_connection, "_NET_WM_NAME", false),
                           Atom(m_connection, "UTF8_STRING", false)};
    const std::vector<xcb_window_t> managed = ManagedWindows(m_connection, m_root);
    // A minimised window still counts: it is listed, though not shown.
    for (xcb_window_t window : managed) {
        if (TitleOf(m_connection, atoms, window).find(part) != std::string::npos) return window;
    }
    if (!managed.empty()) return 0;
    return SearchTree(m_connection, atoms, m_root, part, 1);
}
