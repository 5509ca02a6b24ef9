/*
 * Passes each dropped picture that gets through the shared drop checks on to the dialog, when one
 * was given.
 */
#include "ocr/OCRDropTarget.h"

#include "ocr/OCRDialog.h"

OCRDropTarget::OCRDropTarget(OCRDialog* dialog)
    : PictaroDropTarget(false,
                        [dialog](const DroppedPicture& dropped) {
                            if (dialog) dialog->TakeDroppedPicture(dropped);
                        }) {}
