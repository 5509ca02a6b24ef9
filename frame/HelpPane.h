#pragma once

#include <functional>

#include <wx/panel.h>

class AnimationPanel;
class PicturePanel;
struct ProgramPaths;

// The right side of the main window: the help animation, which opens the documentation when
// clicked, and the side picture, each drawn for the density of the screen.
class HelpPane : public wxPanel {
public:
    HelpPane(wxWindow* parent, std::function<void()> onAnimationClick);

    // Loads the animation from its file, first writing the built-in one there when the file is
    // missing or unreadable, and draws the side picture. The animation does not play yet.
    void LoadPictures(const ProgramPaths& paths);
    void PlayAnimation();

private:
    void LoadAnimation(const wxString& file, const char* resource, double density);
    void DrawSidePicture();

    AnimationPanel* m_animation = nullptr;
    PicturePanel* m_sidePicture = nullptr;
};
