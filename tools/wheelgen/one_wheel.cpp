/*
 * Turns one command line into a wheel search and prints what it finds. Rows alone go to standard
 * output, so it can be redirected straight into a rows file, while the summary and errors go to
 * standard error. The exit code is 2 for a wrong argument count, 1 when no wheel is found and 0
 * otherwise.
 */
#include "one_wheel.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screening/wheel_bounds.h"
#include "screening/wheel_search.h"

namespace wheelgen {

int RunOneWheel(int argc, char** argv) {
    // Eight counts the program name, the word "wheel" and the six values.
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s wheel K P T N SECONDS SEED\n", argv[0]);
        return 2;
    }
    const mirelk::Guarantee g{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    const int n = std::atoi(argv[5]);
    mirelk::WheelSearchOptions options;
    options.seconds = std::atof(argv[6]);
    options.seed = std::strtoull(argv[7], nullptr, 10);
    const auto wheel = mirelk::GenerateWheel(g, n, options);
    if (!wheel) {
        std::fprintf(stderr, "wheelgen: no wheel for k %d %d-%d n %d\n", g.k, g.p, g.t, n);
        return 1;
    }
    for (int r = 0; r < wheel->rowCount; ++r) {
        // Rows lie end to end, k positions each: with k = 5, row 2 starts at index 10.
        for (int i = 0; i < g.k; ++i) std::printf(i ? " %d" : "%d", wheel->rows[static_cast<std::size_t>(r * g.k + i)]);
        std::printf("\n");
    }
    std::fprintf(stderr, "k %d %d-%d n %2d  rows %5d  bound %5lld (%s)  steps %lld  %.1f s\n", g.k, g.p, g.t, n,
                 wheel->rowCount, static_cast<long long>(wheel->lowerBound),
                 std::string(mirelk::LowerBoundOf(g, n).name).c_str(), static_cast<long long>(wheel->steps),
                 wheel->seconds);
    return 0;
}

}  // namespace wheelgen
