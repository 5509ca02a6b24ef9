#pragma once

#include "widgets/PictaroDropTarget.h"

class OCRDialog;

// The text recognition window's thumbnail takes png, jpeg, jpg and bmp files (no WebP), through
// the same checks and size limits as the main window's drop.
class OCRDropTarget : public PictaroDropTarget {
public:
    explicit OCRDropTarget(OCRDialog* dialog);
};
