#pragma once

#include <functional>

#include <wx/panel.h>

class PicturePanel;
class wxAnimationCtrl;

// The right side of the main window: the help animation, which opens the documentation when
// clicked, and the side picture.
class HelpPane : public wxPanel {
public:
    HelpPane(wxWindow* parent, std::function<void()> onAnimationClick);

    // Loads the animation from its file, first writing the built-in one there when the file is
    // missing or unreadable, and draws the side picture. The animation does not play yet.
    void LoadPictures(const wxString& animationFile);
    void PlayAnimation();

private:
    void LoadAnimation(const wxString& file);
    void DrawSidePicture();

    wxAnimationCtrl* m_animation = nullptr;
    PicturePanel* m_sidePicture = nullptr;
};
