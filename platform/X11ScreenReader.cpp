#include "platform/X11ScreenReader.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstring>

// Errors of this connection go to the process's X error handler. The toolkit's handler ignores
// errors of connections it did not open, so a refused request is just a failed call here; on
// the toolkit's own connection the same error would end the program.

namespace {

// Where one colour channel sits in a pixel value, for the uncommon pixel formats.
class Channel {
public:
    explicit Channel(unsigned long mask) : m_mask(mask) {
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++m_shift;
        }
        m_max = mask;
    }
    unsigned char Of(unsigned long pixel) const {
        if (m_max == 0) return 0;
        return static_cast<unsigned char>(((pixel & m_mask) >> m_shift) * 255 / m_max);
    }

private:
    unsigned long m_mask;
    int m_shift = 0;
    unsigned long m_max = 0;
};

// The 24-bit true-colour visual of nearly every display: one 0x00RRGGBB word a pixel, in the
// byte order of this (little-endian) machine.
bool IsXrgb(const XImage* image) {
    return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && image->byte_order == LSBFirst &&
           image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
           image->green_mask == 0xff00 && image->blue_mask == 0xff;
}

// 0x00RRGGBB to the bytes red, green, blue, 255: for one pixel or for a vector of them.
template <class Pixels>
Pixels ToRgba(Pixels xrgb) {
    return ((xrgb >> 16) & 0xff) | (xrgb & 0xff00) | ((xrgb & 0xff) << 16) | 0xff000000u;
}

// Four pixels at a time as a GCC vector, which every optimisation level turns into SIMD code.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

template <class Pixels>
void ConvertAt(const char* source, unsigned char* target, int x) {
    Pixels pixels;
    std::memcpy(&pixels, source + 4 * x, sizeof pixels);
    pixels = ToRgba(pixels);
    std::memcpy(target + 4 * x, &pixels, sizeof pixels);
}

void CopyXrgb(const XImage* image, unsigned char* rgba, int stride) {
    for (int y = 0; y < image->height; ++y) {
        const char* source = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
        unsigned char* target = rgba + static_cast<std::ptrdiff_t>(y) * stride;
        int x = 0;
        for (; x + 4 <= image->width; x += 4) ConvertAt<FourPixels>(source, target, x);
        for (; x < image->width; ++x) ConvertAt<std::uint32_t>(source, target, x);
    }
}

void CopyAnyFormat(XImage* image, unsigned char* rgba, int stride) {
    const Channel red(image->red_mask);
    const Channel green(image->green_mask);
    const Channel blue(image->blue_mask);
    for (int y = 0; y < image->height; ++y) {
        unsigned char* target = rgba + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < image->width; ++x, target += 4) {
            const unsigned long pixel = XGetPixel(image, x, y);
            target[0] = red.Of(pixel);
            target[1] = green.Of(pixel);
            target[2] = blue.Of(pixel);
            target[3] = 255;
        }
    }
}

void CopyRgba(XImage* image, unsigned char* rgba, int stride) {
    if (IsXrgb(image)) {
        CopyXrgb(image, rgba, stride);
    } else {
        CopyAnyFormat(image, rgba, stride);
    }
}

}  // namespace

X11ScreenReader::~X11ScreenReader() {
    if (!m_display) return;
    DetachSegment();
    XCloseDisplay(m_display);
}

bool X11ScreenReader::Open(const char* displayName) {
    m_display = XOpenDisplay(displayName);
    if (!m_display) return false;
    Screen* screen = DefaultScreenOfDisplay(m_display);
    m_root = RootWindowOfScreen(screen);
    m_rootSize = wxSize(WidthOfScreen(screen), HeightOfScreen(screen));
    // Room for the whole root window at up to 4 bytes a pixel.
    AttachSegment(static_cast<size_t>(m_rootSize.x) * static_cast<size_t>(m_rootSize.y) * 4);
    return true;
}

bool X11ScreenReader::AttachSegment(size_t bytes) {
    if (!XShmQueryExtension(m_display)) return false;
    XShmSegmentInfo info{};
    info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (info.shmid < 0) return false;
    info.shmaddr = static_cast<char*>(shmat(info.shmid, nullptr, 0));
    const bool mapped = info.shmaddr != reinterpret_cast<char*>(-1);
    if (mapped) {
        info.readOnly = False;
        XShmAttach(m_display, &info);
        XSync(m_display, False);
    }
    // Once both sides are attached (or failed to), the segment can go with the last detach,
    // even if we crash.
    shmctl(info.shmid, IPC_RMID, nullptr);
    if (!mapped) return false;
    m_segment = info.shmseg;
    m_segmentId = info.shmid;
    m_segmentAddress = info.shmaddr;
    m_segmentBytes = bytes;
    // A refused attach (a remote display) only shows when the segment is used.
    unsigned char pixel[4];
    if (ReadShared(wxRect(0, 0, 1, 1), pixel, sizeof pixel)) return true;
    DetachSegment();
    return false;
}

void X11ScreenReader::DetachSegment() {
    if (!m_segmentAddress) return;
    XShmSegmentInfo info{m_segment, m_segmentId, m_segmentAddress, False};
    XShmDetach(m_display, &info);
    XSync(m_display, False);
    shmdt(m_segmentAddress);
    m_segment = 0;
    m_segmentId = -1;
    m_segmentAddress = nullptr;
    m_segmentBytes = 0;
}

bool X11ScreenReader::ReadRgba(const wxRect& rect, unsigned char* rgba, int stride) {
    if (!m_display || rect.IsEmpty() || !wxRect(m_rootSize).Contains(rect)) return false;
    if (UsesSharedMemory()) return ReadShared(rect, rgba, stride);
    return ReadPlain(rect, rgba, stride);
}

// Only the rectangle crosses over: the same pixels as a copy of the whole screen, in a
// fraction of the time.
bool X11ScreenReader::ReadShared(const wxRect& rect, unsigned char* rgba, int stride) {
    XShmSegmentInfo info{m_segment, m_segmentId, m_segmentAddress, False};
    Screen* screen = DefaultScreenOfDisplay(m_display);
    XImage* image = XShmCreateImage(m_display, DefaultVisualOfScreen(screen),
                                    static_cast<unsigned>(DefaultDepthOfScreen(screen)), ZPixmap,
                                    m_segmentAddress, &info, static_cast<unsigned>(rect.width),
                                    static_cast<unsigned>(rect.height));
    if (!image) return false;
    const bool fits = static_cast<size_t>(image->bytes_per_line) * image->height <= m_segmentBytes;
    const bool read = fits && XShmGetImage(m_display, m_root, image, rect.x, rect.y, AllPlanes);
    if (read) CopyRgba(image, rgba, stride);
    image->data = nullptr;  // the segment is ours, not the image's
    XDestroyImage(image);
    return read;
}

bool X11ScreenReader::ReadPlain(const wxRect& rect, unsigned char* rgba, int stride) {
    XImage* image = XGetImage(m_display, m_root, rect.x, rect.y, static_cast<unsigned>(rect.width),
                              static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (!image) return false;
    CopyRgba(image, rgba, stride);
    XDestroyImage(image);
    return true;
}
