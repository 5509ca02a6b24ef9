#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

// Zoom and pan of a picture inside a frame of the selection box's size.

constexpr float kSmallestZoom = 0.2f;

// The zoom change of a wheel turn: a notch is 0.01, or 0.1 with Ctrl held.
float WheelZoomChange(int rotation, int delta, bool ctrl);

// The zoom after a change, kept to two decimals and never below kSmallestZoom.
float NextZoom(float zoom, float change);

// The zoom in whole percent (the zoom has two decimals, so this is exact).
int ZoomPercent(float zoom);

// What the frame holds: below 1 the picture shrunk (nearest neighbour) and placed at `pan`;
// from 1 up the picture placed at `pan` and everything magnified from the frame's top left.
// Parts the picture does not cover are transparent.
wxImage FrameZoomedPicture(const wxImage& picture, float zoom, const wxPoint& pan,
                           const wxSize& frame);

// The top-left part of a picture magnified by zoom (at least 1) to fill `size`.
wxImage MagnifyTopLeft(const wxImage& picture, float zoom, const wxSize& size);
