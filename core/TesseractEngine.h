#pragma once

#include <atomic>
#include <memory>

#include <wx/image.h>
#include <wx/string.h>

#include "core/OcrResult.h"

// The offline text recognition: Tesseract in this process, Chinese and English together. The
// library and its models are loaded on the first recognition, not before (the program's start
// does not pay for them), and kept for the later ones. One recognition at a time; any thread,
// but the same object only from one thread at a time.
class TesseractEngine {
public:
    // Both languages at once: English alone misreads Chinese, and the Chinese model alone
    // misreads English words.
    static constexpr const char* kLanguages = "chi_sim+eng";
    // OpenMP threads of the engine: measured on two cores (bench/README.md), more threads only
    // wait for each other.
    static constexpr int kThreads = 1;

    TesseractEngine();
    ~TesseractEngine();
    TesseractEngine(const TesseractEngine&) = delete;
    TesseractEngine& operator=(const TesseractEngine&) = delete;

    // Loads the library and the models now; false (and a message) when they are missing.
    bool Load(wxString& errorText);
    bool Loaded() const;

    // The lines of the picture, as the online service gives them. False with `errorText` when
    // the engine cannot be loaded, or when `cancel` was set meanwhile (without a message).
    bool Recognize(const wxImage& picture, OCRResult& result,
                   const std::atomic<bool>* cancel = nullptr);
    // The same for a picture file.
    bool RecognizeFile(const wxString& path, OCRResult& result,
                       const std::atomic<bool>* cancel = nullptr);

private:
    struct Library;
    std::unique_ptr<Library> m_library;
};
