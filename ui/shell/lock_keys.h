#pragma once
// The states of the Caps, Num and Scroll Lock keys, for the status bar panes.

#include <functional>
#include <optional>

namespace mirelk {

struct LockStates {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    friend bool operator==(const LockStates&, const LockStates&) = default;
};

// The keyboard's lock indicators: on X11 from the XKB indicator state; none
// where the window system does not tell them (Wayland, offscreen) or the program
// was built without X11.
std::optional<LockStates> ReadLockStates();

// Where the status bar reads the states from; tests put their own keyboard here.
using LockStateReader = std::function<std::optional<LockStates>()>;
void SetLockStateReader(LockStateReader reader);
std::optional<LockStates> CurrentLockStates();

}  // namespace mirelk
