#include "core/processors.h"

#include <algorithm>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace mirelk {

int UsableProcessors() {
    const int machine = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
#if defined(__linux__)
    // A set sized for more processors than the machine has, so that the call
    // does not fail (EINVAL) on machines of more than CPU_SETSIZE processors.
    const int slots = std::max(machine, CPU_SETSIZE);
    cpu_set_t* set = CPU_ALLOC(slots);
    if (set != nullptr) {
        const std::size_t bytes = CPU_ALLOC_SIZE(slots);
        CPU_ZERO_S(bytes, set);
        const int usable = sched_getaffinity(0, bytes, set) == 0 ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (usable > 0) return usable;
    }
#endif
    return machine;
}

}  // namespace mirelk
