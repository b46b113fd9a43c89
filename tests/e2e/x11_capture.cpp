/*
 * Gives the tests an Xlib view of a window: its pixels, its place on the screen, a few of its
 * hints, and the messages a window manager sends it. open installs a process-wide error handler
 * that drops every X error, so a failed request shows up as an empty or false result. capture
 * turns each server pixel into opaque ARGB through the image's channel masks, and writePng turns
 * that back into RGB bytes for libpng.
 */
#include "e2e/x11_capture.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <poll.h>

#include <cstdio>

namespace sledloop::e2e {

namespace {

Display* dpy(void* display) {
    return static_cast<Display*>(display);
}

// The share of a pixel that `mask` selects, scaled to 0..255.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    // A zero mask would make the shift loop below run forever, so it counts as an absent channel.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    // For a 5-bit mask 0xF800 the shift is 11 and max is 31, so all five bits set give 31 * 255 /
    // 31 = 255; an 8-bit mask passes the value through unchanged.
    const unsigned long max = mask >> shift;
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

// A window resized between asking its size and reading its pixels makes
// the read fail: a capture that comes back empty, not the end of the test.
int tolerate(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

std::unique_ptr<X11Connection> X11Connection::open(const std::string& display) {
    // XSetErrorHandler is global to the process, so this covers every later request; Xlib's
    // default handler would end the program.
    XSetErrorHandler(tolerate);
    Display* d = XOpenDisplay(display.c_str());
    return d ? std::unique_ptr<X11Connection>(new X11Connection(d)) : nullptr;
}

X11Connection::~X11Connection() {
    XCloseDisplay(dpy(display_));
}

std::optional<Capture> X11Connection::capture(unsigned long window) {
    XWindowAttributes attributes;
    // A window resized between this call and XGetImage makes the read fail, and with errors
    // dropped XGetImage returns null below.
    if (!XGetWindowAttributes(dpy(display_), window, &attributes)) return std::nullopt;
    XImage* image = XGetImage(dpy(display_), window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    Capture capture{attributes.width, attributes.height, {}};
    capture.argb.reserve(static_cast<std::size_t>(capture.width) * capture.height);
    for (int y = 0; y < capture.height; ++y) {
        for (int x = 0; x < capture.width; ++x) {
            // Pixels go row by row, matching Capture::at's y * width + x, and the alpha byte is
            // always 0xFF.
            const unsigned long p = XGetPixel(image, x, y);
            capture.argb.push_back(0xFF000000u | channel(p, image->red_mask) << 16 |
                                   channel(p, image->green_mask) << 8 |
                                   channel(p, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return capture;
}

namespace {

// The first `count` 32-bit items of a window property, as longs.
std::vector<long> property(Display* d, Window window, const char* name, long count) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    // With only_if_exists True, an atom the server has never interned means no window carries the
    // property, so nothing more is asked.
    const Atom atom = XInternAtom(d, name, True);
    if (atom == None || XGetWindowProperty(d, window, atom, 0, count, False, AnyPropertyType, &type,
                                           &format, &items, &after, &data) != Success)
        return values;
    // Xlib returns format-32 data as an array of C long whatever the size of long; 8- and 16-bit
    // properties give an empty result.
    if (data && format == 32) {
        const long* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + items);
    }
    if (data) XFree(data);
    return values;
}

}  // namespace

std::optional<WindowFacts> X11Connection::facts(unsigned long window) {
    Display* d = dpy(display_);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes)) return std::nullopt;
    WindowFacts facts;
    Window child = None;
    XTranslateCoordinates(d, window, attributes.root, 0, 0, &facts.x, &facts.y, &child);
    facts.screenWidth = WidthOfScreen(attributes.screen);
    facts.screenHeight = HeightOfScreen(attributes.screen);
    const std::vector<long> motif = property(d, window, "_MOTIF_WM_HINTS", 5);
    // The functions field counts only when bit 0 of the flags word marks it present.
    if (motif.size() >= 2 && (motif[0] & 1)) facts.motifFunctions = motif[1];
    // Only two items are asked, because _NET_WM_ICON begins with the first image's width and
    // height.
    const std::vector<long> icon = property(d, window, "_NET_WM_ICON", 2);
    if (icon.size() == 2) {
        facts.iconWidth = static_cast<int>(icon[0]);
        facts.iconHeight = static_cast<int>(icon[1]);
    }
    return facts;
}

bool X11Connection::requestClose(unsigned long window) {
    Display* d = dpy(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the event to the client that created the window. The result says
    // only that it was sent, not that the program closes.
    const bool sent = XSendEvent(d, window, False, NoEventMask, &event) != 0;
    XFlush(d);
    return sent;
}

bool X11Connection::answersPing(unsigned long window, std::chrono::milliseconds limit) {
    Display* d = dpy(display_);
    const Window root = DefaultRootWindow(d);
    // The answer goes to the root window, to whoever listens there.
    XSelectInput(d, root, SubstructureNotifyMask);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    // Shared by every connection, so each ping carries a new number and a late answer to an
    // earlier ping cannot match this one.
    static long serial = 0;
    const long mine = ++serial;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = mine;  // the timestamp, sent back as it is
    event.xclient.data.l[2] = static_cast<long>(window);
    if (XSendEvent(d, window, False, NoEventMask, &event) == 0) return false;
    XFlush(d);
    const auto end = std::chrono::steady_clock::now() + limit;
    bool answered = false;
    // With nothing queued it waits on the socket for at most 100 ms, so the limit is checked
    // often; events that are not the answer are read and dropped.
    while (!answered && std::chrono::steady_clock::now() < end) {
        if (XPending(d) == 0) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        XEvent got;
        XNextEvent(d, &got);
        answered = got.type == ClientMessage && got.xclient.message_type == protocols &&
                   got.xclient.format == 32 && static_cast<Atom>(got.xclient.data.l[0]) == ping &&
                   got.xclient.data.l[1] == mine &&
                   static_cast<Window>(got.xclient.data.l[2]) == window;
    }
    XSelectInput(d, root, NoEventMask);
    return answered;
}

bool X11Connection::setResources(const std::string& text) {
    Display* d = dpy(display_);
    const Window root = DefaultRootWindow(d);
    if (text.empty())
        XDeleteProperty(d, root, XA_RESOURCE_MANAGER);
    else
        XChangeProperty(d, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    // XSync waits until the server has applied the change, so a program started afterwards reads
    // it.
    XSync(d, False);
    return true;
}

bool writePng(const Capture& capture, const std::string& path) {
    png_image image{};
    // A row stride of 0 lets libpng take each row as width * 3 bytes; the alpha byte is dropped,
    // so 0xFF004000 becomes the bytes 0x00, 0x40, 0x00.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(capture.width);
    image.height = static_cast<png_uint_32>(capture.height);
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb;
    rgb.reserve(capture.argb.size() * 3);
    for (std::uint32_t p : capture.argb) {
        rgb.push_back(static_cast<png_byte>(p >> 16));
        rgb.push_back(static_cast<png_byte>(p >> 8));
        rgb.push_back(static_cast<png_byte>(p));
    }
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace sledloop::e2e
