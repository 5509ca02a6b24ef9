#include "core/OcrRecognition.h"

#include <wx/log.h>

#include <optional>
#include <string>

#include "base/OcrForm.h"
#include "core/OcrClient.h"
#include "core/TesseractEngine.h"
#include "core/WebClient.h"

bool RecognizePictureFile(WebClient& client, TesseractEngine& engine,
                          const wxString& storedCredential, const wxString& path,
                          OCRResult& result) {
    if (storedCredential.empty()) return engine.RecognizeFile(path, result, &client.AbortFlag());
    // Made from its stored form for this request only; a stored text that is not such a form
    // sends nothing.
    const std::optional<std::string> prefix =
        DecodeCredentialPrefix(std::string(storedCredential.utf8_str()));
    if (!prefix) {
        wxLogWarning("The stored OCR service key is not in its stored form; nothing was sent.");
        return false;
    }
    return OCRRecognizeFile(client, result, path, *prefix);
}
