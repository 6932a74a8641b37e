#pragma once

// The popcount instruction is not in the baseline instruction set, nor are the
// flag-free shifts and bit scans of later levels; where the compiler can, it
// builds versions that use them and the loader picks the best the processor has.
// Not under ThreadSanitizer: the loader runs the chooser before the sanitizer's
// run-time is up, and the instrumented chooser crashes there.
#if defined(__SANITIZE_THREAD__)
#define MIRELK_POPCOUNT_CLONES
#elif defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__) && __GNUC__ >= 12
#define MIRELK_POPCOUNT_CLONES [[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]]
#elif defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__)
#define MIRELK_POPCOUNT_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define MIRELK_POPCOUNT_CLONES
#endif
