#pragma once
// How many worker threads the engine's bulk runs start. Every pool asks here,
// so a process held to a few processors (taskset, a container's CPU set) runs
// that many workers, not one per processor of the machine.

namespace mirelk {

// The processors this process may run on now (its CPU affinity set), at least 1.
// Where the set cannot be read: the machine's processor count.
int UsableProcessors();

// Workers for a run that asked for `requested` (0: one per usable processor).
inline int WorkerCount(int requested) { return requested > 0 ? requested : UsableProcessors(); }

}  // namespace mirelk
