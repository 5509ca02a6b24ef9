/*
 * A window that decodes a GIF into complete frames and plays them. Load composites every frame
 * over the ones before it and stores the whole picture and its delay. Play starts a one-shot
 * timer, OnTimer moves to the next frame and calls Play again, and OnPaint draws the current frame
 * scaled by 1/density.
 */
#include "widgets/AnimationPanel.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/gifdecod.h>

namespace {

constexpr int kShortestDelayMs = 20;

}  // namespace

AnimationPanel::AnimationPanel(wxWindow* parent, const wxSize& size)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE, "help_animation"),
      m_timer(this) {
    SetMinSize(size);
    // Needed by the buffered paint DC; the window does not erase its background separately.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &AnimationPanel::OnPaint, this);
    Bind(wxEVT_TIMER, &AnimationPanel::OnTimer, this);
}

// Each frame is laid over the ones before it, as a GIF's frames may cover only part of the
// picture.
bool AnimationPanel::Load(wxInputStream& stream, double density) {
    wxGIFDecoder decoder;
    if (!decoder.CanRead(stream) || decoder.LoadGIF(stream) != wxGIF_OK) return false;
    const wxSize size = decoder.GetAnimationSize();
    if (size.x < 1 || size.y < 1 || decoder.GetFrameCount() == 0) return false;
    std::vector<wxBitmap> frames;
    std::vector<int> delays;
    // Carries the composited picture from frame to frame.
    wxBitmap canvas(size, 24);
    for (unsigned int i = 0; i < decoder.GetFrameCount(); ++i) {
        wxImage frame;
        if (!decoder.ConvertToImage(i, &frame)) return false;
        {
            wxMemoryDC dc(canvas);
            // Only the first frame is laid on the parent's background, so transparent areas blend
            // with the window around it.
            if (i == 0) {
                dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
                dc.Clear();
            }
            // Drawing with the mask lets earlier frames show through this frame's transparent
            // pixels.
            dc.DrawBitmap(wxBitmap(frame), decoder.GetFramePosition(i), true);
        }
        // The full composite is kept for each frame, so painting needs no compositing.
        frames.push_back(canvas.GetSubBitmap(wxRect(size)));
        // A GIF delay below 20 ms, including 0, is shown for 20 ms.
        delays.push_back(std::max(kShortestDelayMs, int(decoder.GetDelay(i))));
    }
    // The timer stops before the frames change, so it cannot advance into the new set. Any failure
    // above returns before this point and leaves the old animation in place.
    Stop();
    m_frames = std::move(frames);
    m_delays = std::move(delays);
    m_current = 0;
    m_density = density > 0 ? density : 1.0;
    Refresh(false);
    return true;
}

void AnimationPanel::Play() {
    // One frame, or none, never starts the timer.
    if (m_frames.size() > 1) m_timer.StartOnce(m_delays[m_current]);
}

void AnimationPanel::Stop() { m_timer.Stop(); }

void AnimationPanel::OnTimer(wxTimerEvent&) {
    // Wraps to the first frame after the last.
    m_current = (m_current + 1) % m_frames.size();
    Refresh(false);
    Play();
}

void AnimationPanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (m_frames.empty()) return;
    // At density 2, a frame of 200 pixels covers 100 units, one picture pixel per screen pixel.
    dc.SetUserScale(1 / m_density, 1 / m_density);
    dc.DrawBitmap(m_frames[m_current], 0, 0);
}
