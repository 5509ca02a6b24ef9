/*
 * Works on the GDK window beneath a GTK widget: it sets override-redirect so the window manager
 * ignores it, and grabs or releases the keyboard through the display's default seat.
 */
#include "platform/OverlayWindow.h"

#include <gtk/gtk.h>

namespace {

GdkWindow* NativeWindow(WXWidget window) {
    return window ? gtk_widget_get_window(window) : nullptr;
}

}  // namespace

void KeepFromWindowManager(WXWidget window) {
    if (!window) return;
    // Realizing creates the GDK window now, so the flag is on it before the first show.
    gtk_widget_realize(window);
    if (GdkWindow* native = NativeWindow(window)) gdk_window_set_override_redirect(native, TRUE);
}

bool GrabKeyboard(WXWidget window) {
    GdkWindow* native = NativeWindow(window);
    // An unmapped window cannot take the grab, so this answers false until it is viewable.
    if (!native || !gdk_window_is_viewable(native)) return false;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(native));
    return gdk_seat_grab(seat, native, GDK_SEAT_CAPABILITY_KEYBOARD, FALSE, nullptr, nullptr,
                         nullptr, nullptr) == GDK_GRAB_SUCCESS;
}

void ReleaseKeyboard(WXWidget window) {
    GdkWindow* native = NativeWindow(window);
    if (native) gdk_seat_ungrab(gdk_display_get_default_seat(gdk_window_get_display(native)));
}
