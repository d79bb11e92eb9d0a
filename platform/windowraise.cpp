/*
 * Finds a top-level X11 window whose _NET_WM_PID equals a process id and brings it forward, over a
 * display connection of its own that is closed before returning. topLevelWindows() reads the
 * window manager's _NET_CLIENT_LIST from the root window. When that list is empty, it falls back
 * to the viewable, non-override-redirect children of the root. ownedBy() compares the first
 * CARDINAL of each window's pid property. With a window manager, activation is a
 * _NET_ACTIVE_WINDOW request sent to the root; without one, the window takes input focus directly.
 */
#include "windowraise.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace {

// The window property of 32-bit items (CARDINAL or WINDOW); empty when missing.
std::vector<unsigned long> longProperty(Display *display, Window window, Atom property, Atom type)
{
    std::vector<unsigned long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // Reads up to 65536 items. Xlib hands format-32 items back as longs, so the buffer is read as
    // unsigned long. A type or format other than the one asked for leaves the result empty, but
    // the buffer is still freed.
    if (XGetWindowProperty(
            display, window, property, 0, 65536, False, type, &actualType, &format, &count, &remaining, &data)
            == Success
        && data) {
        if (actualType == type && format == 32) {
            const auto *items = reinterpret_cast<const unsigned long *>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

bool ownedBy(Display *display, Window window, Atom pidAtom, qint64 pid)
{
    const std::vector<unsigned long> owner = longProperty(display, window, pidAtom, XA_CARDINAL);
    // A window without the property, or whose first item is another id, does not belong to the
    // process.
    return !owner.empty() && static_cast<qint64>(owner.front()) == pid;
}

// Top-level windows in the window manager's order; without a window manager, the visible
// children of the root from the bottom of the stack up.
std::vector<Window> topLevelWindows(Display *display, Window root, bool *managed)
{
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    std::vector<Window> windows;
    for (unsigned long id : longProperty(display, root, clientList, XA_WINDOW))
        windows.push_back(static_cast<Window>(id));
    *managed = !windows.empty();
    if (*managed)
        return windows;

    Window rootReturn = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    // When the tree query fails, the empty list goes back and the caller finds no window.
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return windows;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && !attributes.override_redirect)
            windows.push_back(children[i]);
    }
    if (children)
        XFree(children);
    return windows;
}

} // namespace

bool raiseProcessWindow(qint64 pid)
{
    // Non-positive ids and any platform other than xcb are refused before a display is opened.
    if (pid <= 0 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;

    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    bool managed = false;
    Window found = 0;
    // The first match in list order wins, so a process with several windows gets only one of them
    // raised.
    for (Window window : topLevelWindows(display, root, &managed)) {
        if (ownedBy(display, window, pidAtom, pid)) {
            found = window;
            break;
        }
    }

    if (found) {
        // Mapping an iconified window restores it.
        XMapRaised(display, found);
        if (managed) {
            // The window manager decides about focus; source 2 asks as a pager would, which
            // focus-stealing prevention lets through.
            XEvent event {};
            event.xclient.type = ClientMessage;
            event.xclient.window = found;
            event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2;
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        } else {
            XSetInputFocus(display, found, RevertToParent, CurrentTime);
        }
        // Waits until the server has processed the raise and the activation before the connection
        // closes.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return found != 0;
}
