#pragma once
// The ball buttons on the accessibility bus: a checkable button named with its
// zone and number («红球 05», «蓝球 05»), described by its state and the
// omission figure drawn under it («胆码，遗漏 3 期»). Its press and toggle
// actions are a click, so a screen reader picks the ball exactly as the mouse
// does (the page asks the engine and sets the state back).

namespace mirelk {

// Makes BallButtonAccessible the interface of every BallButton; the first call
// installs it, later calls do nothing.
void InstallBallButtonAccessibility();

}  // namespace mirelk
