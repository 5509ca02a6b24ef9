#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/window.h>

// The control of that name inside the window, checked to be there and of that kind.
template <typename T = wxWindow>
T* ControlOf(const wxWindow* window, const char* name) {
    T* control = dynamic_cast<T*>(window->FindWindow(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// What a click on the button sends, handled before this returns.
inline void PressButton(const wxWindow* window, const char* name) {
    auto* button = ControlOf<wxButton>(window, name);
    if (!button) return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// A real click of the pointer's left button in the middle of the control.
void ClickWithPointer(const wxWindow* control);
