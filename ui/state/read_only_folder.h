#pragma once
// Saving into a data folder that opened read-only: said at once, not tried.

namespace mirelk {

class Workspace;

// When the data folder opened read-only, says so and why in the status line and
// returns true: the caller then writes nothing.
bool RefusedAsReadOnly(const Workspace& workspace);

}  // namespace mirelk
