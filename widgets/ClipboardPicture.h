#pragma once

#include "core/DroppedPicture.h"

// Reads the picture on the clipboard as "image/png" bytes and decodes them through the same
// checks and decoders as a dropped PNG, so that the clipboard cannot hand over a picture of any
// size or a damaged one. The result is one of:
// - taken: a valid image, status "从剪切板复制成功";
// - refused: no image, status "错误: 图片异常" (the bytes are not a whole PNG within the limits);
// - nothing there: no image and an empty status (no clipboard, or nothing offered as a PNG).
DroppedPicture ReadClipboardPicture();
