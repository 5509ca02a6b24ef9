#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>

class wxInputStream;

// Plays a GIF animation that was drawn for the screen's density: its frames land one pixel on
// each pixel of the screen, where the toolkit's animation control would enlarge and smooth a
// picture on a screen of double density.
class AnimationPanel : public wxWindow {
public:
    // size in units of the toolkit.
    AnimationPanel(wxWindow* parent, const wxSize& size);

    // Loads the frames; density is the animation's pixels to a unit (2 for one drawn at double
    // size). False, with nothing loaded, when the stream holds no GIF animation.
    bool Load(wxInputStream& stream, double density);
    void Play();
    void Stop();
    bool IsPlaying() const { return m_timer.IsRunning(); }
    size_t FrameCount() const { return m_frames.size(); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);

    std::vector<wxBitmap> m_frames;
    std::vector<int> m_delays;  // milliseconds each frame is shown
    size_t m_current = 0;
    double m_density = 1.0;
    wxTimer m_timer;
};
