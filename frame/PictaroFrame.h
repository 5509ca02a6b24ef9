#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>

#include "frame/SelectionRect.h"

class wxButton;
class wxMenuItem;
class wxStaticText;

// The program's main window: command buttons, preview of the working image, menus and the
// status line.
class PictaroFrame : public wxFrame {
public:
    PictaroFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size);

    const SelectionRect& Selection() const { return m_selection; }
    void SetSelection(const SelectionRect& selection) { m_selection = selection; }

private:
    void BuildMenus();
    void OnClose(wxCloseEvent& event);

    wxBitmap m_workingImage;
    wxBitmap m_undoImage;
    SelectionRect m_selection;
    wxMenuItem* m_squareItem = nullptr;
    wxMenuItem* m_horizontalItem = nullptr;
    wxMenuItem* m_verticalItem = nullptr;
    wxMenuItem* m_editImageItem = nullptr;
    wxMenuItem* m_undoItem = nullptr;
    wxMenuItem* m_userItem = nullptr;
};
