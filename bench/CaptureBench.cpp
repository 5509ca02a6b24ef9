// The crop of a 512 x 512 selection into a working bitmap, against the plain shared-memory
// read of the whole root window that any X11 screen capture has to beat.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <benchmark/benchmark.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include "platform/ScreenCapture.h"

// A toolkit application that does nothing: it only has to exist so that wxEntryStart can set the
// toolkit up for the screen DC and the bitmaps.
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

namespace {

// The selection needs a screen of at least 1212 x 812 pixels; both crop benchmarks use the same
// rectangle.
const wxRect kSelection(700, 300, 512, 512);

// The reference: XShmGetImage of the whole root into a segment attached once.
void BM_XShmWholeRoot(benchmark::State& state) {
    Display* display = XOpenDisplay(nullptr);
    Screen* screen = DefaultScreenOfDisplay(display);
    // Creating, attaching and releasing the segment happen once, outside the timed loop, so each
    // iteration measures only the server's copy of the root into it.
    XShmSegmentInfo segment{};
    XImage* image =
        XShmCreateImage(display, DefaultVisualOfScreen(screen), DefaultDepthOfScreen(screen),
                        ZPixmap, nullptr, &segment, WidthOfScreen(screen), HeightOfScreen(screen));
    segment.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * image->height, IPC_CREAT | 0600);
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    XShmAttach(display, &segment);
    XSync(display, False);
    // The segment is marked for removal only after XSync has made sure the server attached; it
    // then disappears once both sides detach, even if the process dies.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    for (auto _ : state) {
        if (!XShmGetImage(display, RootWindowOfScreen(screen), image, 0, 0, AllPlanes)) {
            state.SkipWithError("XShmGetImage failed");
        }
        benchmark::DoNotOptimize(image->data[0]);
    }
    XShmDetach(display, &segment);
    // Cleared so that XDestroyImage does not free the shared memory as if it were heap memory;
    // shmdt releases it instead.
    image->data = nullptr;
    XDestroyImage(image);
    shmdt(segment.shmaddr);
    XCloseDisplay(display);
}

void BM_CaptureScreenRect512(benchmark::State& state) {
    for (auto _ : state) {
        wxBitmap crop = CaptureScreenRect(kSelection);
        if (!crop.IsOk()) state.SkipWithError("no bitmap");
        benchmark::DoNotOptimize(crop);
    }
}

// For comparison: the toolkit's way, the whole screen through a screen DC, then the cut.
void BM_ScreenDcCrop512(benchmark::State& state) {
    for (auto _ : state) {
        wxScreenDC screen;
        wxBitmap whole(screen.GetSize(), 32);
        {
            // The memory DC lives in its own scope, so the bitmap is no longer selected into it
            // when GetSubBitmap cuts the selection out.
            wxMemoryDC memory(whole);
            memory.Blit(0, 0, whole.GetWidth(), whole.GetHeight(), &screen, 0, 0);
        }
        wxBitmap crop = whole.GetSubBitmap(kSelection);
        benchmark::DoNotOptimize(crop);
    }
}

void BM_CaptureWholeScreen(benchmark::State& state) {
    for (auto _ : state) {
        wxBitmap screen = CaptureWholeScreen();
        if (!screen.IsOk()) state.SkipWithError("no bitmap");
        benchmark::DoNotOptimize(screen);
    }
}

// Real time rather than CPU time, since most of the work happens in the X server.
BENCHMARK(BM_XShmWholeRoot)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CaptureScreenRect512)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ScreenDcCrop512)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CaptureWholeScreen)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
    // The benchmark library takes its own flags out of argv first, so the toolkit sees only what
    // is left; wxEntryStart sets the toolkit up without running an event loop.
    benchmark::Initialize(&argc, argv);
    if (!wxEntryStart(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
