/*
 * Runs Tesseract in this process by loading its library at run time, resolving its C API into a
 * Library table and creating one API object on the first use. Load keeps that table only after
 * every symbol resolved and the language data initialised, so Loaded and later calls see a
 * complete engine or none, and a failed load is tried afresh next time. Recognize feeds a prepared
 * RGB picture, runs recognition under a monitor that the caller's flag can cancel, and turns the
 * UTF-8 text into lines. Once an image is set, every path clears the API's image and results
 * before returning.
 */
#include "core/TesseractEngine.h"

#include <dlfcn.h>
#include <tesseract/capi.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdlib>
#include <mutex>
#include <string>

#include "base/OcrPicture.h"
#include "base/Translate.h"
#include "core/PictureFile.h"
#include "platform/LibrarySymbol.h"

namespace {

// The versioned library name; nothing else is tried when it is absent.
const char kLibrary[] = "libtesseract.so.5";

// The OpenMP runtime the library brings along reads its thread limit once, when it is loaded,
// and only from the environment: the limit is set for the moment of loading and taken back
// afterwards, so programs started later do not inherit it. A limit the user set stays.
void* OpenWithThreadLimit(int threads) {
    // The process-wide environment is changed around the load, so loads of all engines are
    // serialised: two overlapping loads could remove each other's limit.
    static std::mutex loading;
    const std::lock_guard<std::mutex> lock(loading);
    const bool userLimit = std::getenv("OMP_THREAD_LIMIT") != nullptr;
    if (!userLimit) setenv("OMP_THREAD_LIMIT", std::to_string(threads).c_str(), 1);
    // Lazy binding resolves only the functions that run, which shortens the first recognition.
    void* library = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
    // Taken back whether or not the load succeeded.
    if (!userLimit) unsetenv("OMP_THREAD_LIMIT");
    return library;
}

// The monitor's cancel callback: its first argument is the atomic flag handed to Recognize, and a
// true result tells the engine to stop; the int is not used.
bool Cancelled(void* cancel, int) {
    return static_cast<const std::atomic<bool>*>(cancel)->load();
}

}  // namespace

// Each pointer is typed from the C API's declaration, so a mismatch with the header fails to
// compile.
struct TesseractEngine::Library {
    void* handle = nullptr;
    TessBaseAPI* api = nullptr;
    decltype(&TessBaseAPICreate) create = nullptr;
    decltype(&TessBaseAPIInit2) init = nullptr;
    decltype(&TessBaseAPISetImage) setImage = nullptr;
    decltype(&TessBaseAPISetSourceResolution) setResolution = nullptr;
    decltype(&TessBaseAPIRecognize) recognize = nullptr;
    decltype(&TessBaseAPIGetUTF8Text) text = nullptr;
    decltype(&TessDeleteText) deleteText = nullptr;
    decltype(&TessBaseAPIClear) clear = nullptr;
    decltype(&TessBaseAPIEnd) end = nullptr;
    decltype(&TessBaseAPIDelete) destroy = nullptr;
    decltype(&TessMonitorCreate) monitorCreate = nullptr;
    decltype(&TessMonitorDelete) monitorDelete = nullptr;
    decltype(&TessMonitorSetCancelFunc) monitorSetCancel = nullptr;
    decltype(&TessMonitorSetCancelThis) monitorSetCancelThis = nullptr;

    // && stops at the first missing symbol and leaves the later pointers null; Load then throws
    // the whole table away.
    bool ResolveAll() {
        return ResolveSymbol(handle, "TessBaseAPICreate", create) &&
               ResolveSymbol(handle, "TessBaseAPIInit2", init) &&
               ResolveSymbol(handle, "TessBaseAPISetImage", setImage) &&
               ResolveSymbol(handle, "TessBaseAPISetSourceResolution", setResolution) &&
               ResolveSymbol(handle, "TessBaseAPIRecognize", recognize) &&
               ResolveSymbol(handle, "TessBaseAPIGetUTF8Text", text) &&
               ResolveSymbol(handle, "TessDeleteText", deleteText) &&
               ResolveSymbol(handle, "TessBaseAPIClear", clear) &&
               ResolveSymbol(handle, "TessBaseAPIEnd", end) &&
               ResolveSymbol(handle, "TessBaseAPIDelete", destroy) &&
               ResolveSymbol(handle, "TessMonitorCreate", monitorCreate) &&
               ResolveSymbol(handle, "TessMonitorDelete", monitorDelete) &&
               ResolveSymbol(handle, "TessMonitorSetCancelFunc", monitorSetCancel) &&
               ResolveSymbol(handle, "TessMonitorSetCancelThis", monitorSetCancelThis);
    }

    // api is set only after ResolveAll succeeded, so end and destroy are never null here; a table
    // that failed in init is also ended and deleted here.
    ~Library() {
        if (api) {
            end(api);
            destroy(api);
        }
        // The library stays mapped: its OpenMP runtime keeps threads that may still run.
    }
};

// Defined here, where Library is complete, so the unique_ptr can destroy it.
TesseractEngine::TesseractEngine() = default;

TesseractEngine::~TesseractEngine() = default;

bool TesseractEngine::Loaded() const { return m_library != nullptr; }

bool TesseractEngine::Load(wxString& errorText) {
    // A second call does nothing and leaves errorText untouched.
    if (m_library) return true;
    auto library = std::make_unique<Library>();
    library->handle = OpenWithThreadLimit(kThreads);
    if (!library->handle || !library->ResolveAll()) {
        // dlerror is read only when dlopen itself failed; missing symbols get a fixed text.
        wxLogWarning("The text recognition library %s cannot be loaded: %s", kLibrary,
                     library->handle ? "symbols missing" : dlerror());
        errorText = _("OCR 错误: 无法加载文字识别");
        return false;
    }
    library->api = library->create();
    // The system's language data (the packages tesseract-ocr-eng and tesseract-ocr-chi-sim).
    if (library->init(library->api, nullptr, kLanguages, tesseract::OEM_LSTM_ONLY) != 0) {
        wxLogWarning("The text recognition data for %s cannot be loaded.", kLanguages);
        errorText = _("OCR 错误: 无法加载文字识别");
        return false;
    }
    // Stored only after both steps succeeded; on failure the local table is freed and m_library
    // stays null.
    m_library = std::move(library);
    return true;
}

bool TesseractEngine::Recognize(const wxImage& picture, OCRResult& result,
                                const std::atomic<bool>* cancel) {
    // Load writes result.errorText itself on failure.
    if (!Load(result.errorText)) return false;
    const wxImage prepared = PrepareForOcr(picture);
    if (!prepared.IsOk()) {
        result.errorText = _("OCR 错误: 图片为空");
        return false;
    }
    Library& lib = *m_library;
    // Three bytes per pixel and rows of width×3 bytes with no padding, as wxImage keeps its RGB
    // data; `prepared` lives until the function returns, after the API is cleared.
    lib.setImage(lib.api, prepared.GetData(), prepared.GetWidth(), prepared.GetHeight(), 3,
                 prepared.GetWidth() * 3);
    // A screen shows about 96 pixels per inch, more once the picture was enlarged.
    lib.setResolution(lib.api, 96 * prepared.GetWidth() / picture.GetWidth());
    // One monitor per call, deleted right after recognition.
    ETEXT_DESC* monitor = lib.monitorCreate();
    if (cancel) {
        lib.monitorSetCancel(monitor, &Cancelled);
        // The cast only fits the C API's pointer type; Cancelled only loads the flag.
        lib.monitorSetCancelThis(monitor, const_cast<std::atomic<bool>*>(cancel));
    }
    const bool recognised = lib.recognize(lib.api, monitor) == 0;
    lib.monitorDelete(monitor);
    // A cancel set just after recognition finished still discards the result; neither case sets
    // errorText.
    if (!recognised || (cancel && cancel->load())) {
        lib.clear(lib.api);
        return false;
    }
    char* text = lib.text(lib.api);
    // A null text counts as no lines.
    result.lines = RecognisedLines(text ? text : "");
    lib.deleteText(text);
    lib.clear(lib.api);
    return true;
}

bool TesseractEngine::RecognizeFile(const wxString& path, OCRResult& result,
                                    const std::atomic<bool>* cancel) {
    // The format comes from the file name alone; an unknown extension yields an empty image and
    // the same message as an unreadable file.
    const PictureFormat format = PictureFormatOfName(path, false);
    const wxImage picture =
        format == PictureFormat::None ? wxImage() : LoadPictureFile(path, format);
    if (!picture.IsOk()) {
        result.errorText = _("OCR 错误: 图片为空");
        return false;
    }
    return Recognize(picture, result, cancel);
}
