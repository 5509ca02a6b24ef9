#include "platform/WindowMapped.h"

#include <gtk/gtk.h>

#include <wx/window.h>

namespace {

struct Pending {
    wxWindow* window;
    std::function<void()> action;
};

gboolean OnMapped(GtkWidget* widget, GdkEvent*, gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    // Not inside the toolkit's map handling: the action may take a while.
    pending->window->CallAfter(std::move(pending->action));
    g_signal_handlers_disconnect_by_data(widget, data);
    return FALSE;
}

void Forget(gpointer data, GClosure*) {
    delete static_cast<Pending*>(data);
}

}  // namespace

void CallWhenMapped(wxWindow& window, std::function<void()> action) {
    GtkWidget* widget = window.GetHandle();
    if (gtk_widget_get_mapped(widget)) {
        window.CallAfter(std::move(action));
        return;
    }
    g_signal_connect_data(widget, "map-event", G_CALLBACK(OnMapped),
                          new Pending{&window, std::move(action)}, Forget, GConnectFlags(0));
}
