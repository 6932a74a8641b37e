// The worker count follows the processors the process may run on, not the
// machine's: a run held to a few processors splits its text for that many.

#include <gtest/gtest.h>

#include <sched.h>

#include <string>
#include <vector>

#include "core/processors.h"
#include "core/text_lines.h"

namespace mirelk {
namespace {

// Holds the calling thread to the first `count` processors of its set while it
// lives (the thread's set is what a process started under taskset has).
class PinnedTo {
public:
    explicit PinnedTo(int count) {
        CPU_ZERO(&before_);
        ok_ = sched_getaffinity(0, sizeof before_, &before_) == 0 && CPU_COUNT(&before_) >= count;
        if (!ok_) return;
        cpu_set_t pinned;
        CPU_ZERO(&pinned);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (!CPU_ISSET(cpu, &before_)) continue;
            CPU_SET(cpu, &pinned);
            ++taken;
        }
        ok_ = sched_setaffinity(0, sizeof pinned, &pinned) == 0;
    }
    ~PinnedTo() {
        if (ok_) sched_setaffinity(0, sizeof before_, &before_);
    }
    bool ok() const { return ok_; }

private:
    cpu_set_t before_;
    bool ok_ = false;
};

TEST(UsableProcessors, FollowTheAffinitySet) {
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    EXPECT_EQ(UsableProcessors(), CPU_COUNT(&set));
    EXPECT_EQ(WorkerCount(3), 3);  // asked for: taken as it is

    // 4 MiB of lines: worth four threads, so the set alone limits the split.
    std::string text;
    while (text.size() < (std::size_t{4} << 20)) text += "01 02 03 04 05 06|07\r\n";
    for (const int count : {1, 2}) {
        PinnedTo pinned(count);
        if (!pinned.ok()) GTEST_SKIP() << "fewer than " << count << " processors to pin to";
        EXPECT_EQ(UsableProcessors(), count);
        EXPECT_EQ(WorkerCount(0), count);
        EXPECT_EQ(PlanLines(text, RunControl{}).chunks.size(), static_cast<std::size_t>(count));
    }
}

}  // namespace
}  // namespace mirelk
