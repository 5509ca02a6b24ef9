#pragma once

// Fonts of the big buttons and the overlay hint follow the display scale: twice the size at
// 100 %, 1.2 times from 125 %, unchanged from 150 %.
double FontFactorForScale(double displayScale);

// The factor, at most 1, that brings text `textWidth` pixels wide into `room` pixels. Text width
// grows almost in proportion to the font size, so one measurement finds the size that fits.
double ShrinkFactorToFit(int textWidth, int room);
