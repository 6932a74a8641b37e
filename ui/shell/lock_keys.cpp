/*
 * Reads the Caps, Num and Scroll Lock indicators through XKB, and lets the function that reads
 * them be swapped at run time for whoever asks through CurrentLockStates.
 */
#include "ui/shell/lock_keys.h"

#include <QGuiApplication>

#ifdef MIRELK_HAVE_XKB
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace mirelk {

namespace {

#ifdef MIRELK_HAVE_XKB
bool Indicator(Display* display, const char* name) {
    Bool on = False;
    // True means look up only: a name the server does not know gives None, and the lock then
    // counts as off.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return false;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
    return on != False;
}
#endif

LockStateReader& Reader() {
    static LockStateReader reader = ReadLockStates;
    return reader;
}

}  // namespace

std::optional<LockStates> ReadLockStates() {
#ifdef MIRELK_HAVE_XKB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    return LockStates{Indicator(display, "Caps Lock"), Indicator(display, "Num Lock"),
                      Indicator(display, "Scroll Lock")};
#else
    return std::nullopt;
#endif
}

void SetLockStateReader(LockStateReader reader) {
    // An empty reader restores the built-in one, so CurrentLockStates never calls an empty
    // std::function, which would throw.
    Reader() = reader ? std::move(reader) : LockStateReader(ReadLockStates);
}

std::optional<LockStates> CurrentLockStates() { return Reader()(); }

}  // namespace mirelk
