/*
 * Queries and drives the X server through an Xlib connection of its own, separate from the
 * program's. Most queries call XSync first, so the answer follows every earlier request on this
 * connection; Title and NetWmState read properties without it. Window arguments are X ids such as
 * XidOf returns, and a missing image or window gives an empty or sentinel answer. SelectionText is
 * the one request that waits on another client, polling the connection until the owner replies or
 * time runs out. Xdotool sends real input from a separate process.
 */
#include "tests/e2e/gtk/XProbe.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <poll.h>

namespace qx::e2e {

// A null display makes every later call unusable; IsOpen reports this, and the fixture asserts it.
XProbe::XProbe() : m_display(XOpenDisplay(nullptr)) {}

XProbe::~XProbe() {
    if (m_display) XCloseDisplay(m_display);
}

std::uint32_t XProbe::ScreenPixel(POINT at) {
    XSync(m_display, False);
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    // 0xFFFFFFFF can never equal a result below, because those are masked to 24 bits, so it marks
    // a failed read.
    if (!image) return 0xFFFFFFFF;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Keeps the low 24 bits as 0xRRGGBB; pure green, for example, reads 0x00FF00.
    return static_cast<std::uint32_t>(pixel & 0xFFFFFF);
}

// Pixels come in row order at index y * width + x, so a 3 by 2 area gives 6 values; a zero or
// negative size, or a failed read, gives none.
std::vector<std::uint32_t> XProbe::ScreenArea(RECT area) {
    std::vector<std::uint32_t> pixels;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return pixels;
    XSync(m_display, False);
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), area.left, area.top, width, height, AllPlanes, ZPixmap);
    if (!image) return pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
    XDestroyImage(image);
    return pixels;
}

unsigned long XProbe::WindowUnderPointer() {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    XSync(m_display, False);
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    // child is the root's child that holds the pointer, or 0 (None) when the pointer is over the
    // root alone.
    return child;
}

RECT XProbe::WindowRect(unsigned long window) {
    XWindowAttributes attributes;
    XSync(m_display, False);
    // A zero id, or a window the server does not know, gives an empty RECT.
    if (!window || !XGetWindowAttributes(m_display, window, &attributes)) return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // The window's origin 0, 0 is translated into root coordinates, so the result is on screen
    // even for nested windows; width and height exclude the border.
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y, x + attributes.width, y + attributes.height};
}

bool XProbe::IsOnScreen(unsigned long window) {
    XWindowAttributes attributes;
    XSync(m_display, False);
    // IsViewable requires the window and all of its ancestors to be mapped.
    return window && XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
}

std::string XProbe::Title(unsigned long window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    std::string title;
    // Reads up to 4096 32-bit units of _NET_WM_NAME as UTF8_STRING; with 8-bit data, count is the
    // number of bytes.
    if (XGetWindowProperty(m_display, window, netName, 0, 4096, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

bool XProbe::HasProperty(unsigned long window, const std::string& name) {
    int count = 0;
    XSync(m_display, False);
    Atom* atoms = XListProperties(m_display, window, &count);
    const Atom wanted = XInternAtom(m_display, name.c_str(), False);
    bool found = false;
    // Every listed atom is compared; the loop does not stop at a match.
    for (int i = 0; i < count; ++i) found = found || atoms[i] == wanted;
    if (atoms) XFree(atoms);
    return found;
}

std::vector<std::string> XProbe::NetWmState(unsigned long window) {
    std::vector<std::string> states;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom state = XInternAtom(m_display, "_NET_WM_STATE", False);
    // Reads up to 64 atoms of type ATOM and turns each one back into its name.
    if (XGetWindowProperty(m_display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            if (char* name = XGetAtomName(m_display, atoms[i])) {
                states.emplace_back(name);
                XFree(name);
            }
        }
        XFree(data);
    }
    return states;
}

std::vector<unsigned long> XProbe::ViewableTopLevels() {
    std::vector<unsigned long> shown;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XSync(m_display, False);
    // Lists only direct children of the root, so windows nested inside others are not included.
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) return shown;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable &&
            attributes.c_class == InputOutput) {
            shown.push_back(children[i]);
        }
    }
    if (children) XFree(children);
    return shown;
}

void XProbe::SendDeleteWindow(unsigned long window) {
    XEvent event{};
    // A WM_PROTOCOLS client message with WM_DELETE_WINDOW in its first word, the form a window
    // manager's close button sends.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask and no propagation, the event goes to the client that created the window.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    // Flushed so the request leaves at once; the program picks it up when it next pumps.
    XFlush(m_display);
}

std::string XProbe::SelectionText(const std::string& selection, std::chrono::milliseconds timeout) {
    const Window root = DefaultRootWindow(m_display);
    // An unmapped 1x1 window on this connection receives the answer, and it is destroyed before
    // returning.
    const Window requestor = XCreateSimpleWindow(m_display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(m_display, "QX_PROBE_SELECTION", False);
    XConvertSelection(m_display, XInternAtom(m_display, selection.c_str(), False),
                      XInternAtom(m_display, "UTF8_STRING", False), property, requestor, CurrentTime);
    XFlush(m_display);
    // The owner answers with SelectionNotify once it has stored the text on our window.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    XEvent event{};
    bool answered = false;
    // Checks for the reply event first, then sleeps in poll on the connection's file descriptor
    // for the time left, so a reply wakes it early.
    while (!(answered = XCheckTypedWindowEvent(m_display, requestor, SelectionNotify, &event))) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    std::string text;
    // A property of None means the owner refused or could not convert.
    if (answered && event.xselection.property != None) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        // Reads up to 1 << 20 units and deletes the property as it reads; only 8-bit data is taken
        // as text.
        if (XGetWindowProperty(m_display, requestor, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success &&
            data) {
            if (format == 8) text.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
    }
    XDestroyWindow(m_display, requestor);
    XFlush(m_display);
    return text;
}

bool Xdotool(const std::string& arguments) {
    // Output is discarded; only the exit status counts, with 0 meaning success.
    const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

}  // namespace qx::e2e
