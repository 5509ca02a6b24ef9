#pragma once

#include <wx/string.h>

#include "core/OcrResult.h"

class TesseractEngine;
class WebClient;

// One recognition of a picture file: by the online service when its credential is set (the
// stored form of the setting "ocrCredentialPrefix"), by the offline engine otherwise. Both fill
// the same result. Runs on a worker thread; the client's Abort ends either early.
bool RecognizePictureFile(WebClient& client, TesseractEngine& engine,
                          const wxString& storedCredential, const wxString& path,
                          OCRResult& result);
