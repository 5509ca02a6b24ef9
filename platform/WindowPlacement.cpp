#include "platform/WindowPlacement.h"

#include <gtk/gtk.h>

#include <wx/window.h>

wxPoint PlacedPosition(const wxWindow& window) {
    GtkWidget* widget = window.GetHandle();
    GdkWindow* native = widget ? gtk_widget_get_window(widget) : nullptr;
    // Before its first map the window stands where the program put it.
    if (!native || !gtk_widget_get_mapped(widget)) return window.GetPosition();
    GdkRectangle frame{};
    gdk_window_get_frame_extents(native, &frame);
    return wxPoint(frame.x, frame.y);
}

void ShowAt(wxWindow& window, const wxPoint& position) {
    window.Move(position);
    window.Show();
    if (GtkWidget* widget = window.GetHandle(); widget && GTK_IS_WINDOW(widget))
        gtk_window_move(GTK_WINDOW(widget), position.x, position.y);
}
