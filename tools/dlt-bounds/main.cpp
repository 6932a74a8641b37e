// Derives the default bounds of the 大乐透 conditions from its history, the way
// a player sets them: for each condition the narrowest run of its bound list
// that passes at least 90 % of the draws (of equally narrow runs, the one that
// passes most; then the lower one). Prints the rows of the domain tables in
// core/game_conditions.cpp, and each run's pass share.
//
// Usage: mirelk_dlt_bounds HISTORY   (lines "ISSUE:FF FF FF FF FF|BB BB")
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bound_run.h"
#include "core/game_conditions.h"

using namespace mirelk;

namespace {

constexpr double kWantedShare = 0.90;

struct Draw {
    FrontNumbers<DltShape> front;
    BackNumbers<DltShape> back;
};

bool ParseLine(const std::string& line, Draw& draw) {
    int f[5], b[2];
    char issue[16];
    if (std::sscanf(line.c_str(), "%15[0-9]:%d %d %d %d %d|%d %d", issue, &f[0], &f[1], &f[2], &f[3], &f[4], &b[0],
                    &b[1]) != 8)
        return false;
    for (int i = 0; i < 5; ++i) draw.front[static_cast<size_t>(i)] = static_cast<std::int8_t>(f[i]);
    for (int i = 0; i < 2; ++i) draw.back[static_cast<size_t>(i)] = static_cast<std::int8_t>(b[i]);
    return true;
}

// Position of a value in a condition's bound list.
int PositionOf(const ConditionDomain& d, bool zoneRatio, int value) {
    return zoneRatio ? ZoneRatioIndexOf<DltShape>(value) : value - d.listFirst;
}
int ValueAt(const ConditionDomain& d, bool zoneRatio, int position) {
    return zoneRatio ? FrontRules<DltShape>::kZoneRatioCodes[static_cast<size_t>(position)] : d.listFirst + position;
}

struct Bounds {
    int lower, upper;
    double share;
};

Bounds Derive(const ConditionDomain& d, bool zoneRatio, const std::vector<int>& values) {
    std::vector<long long> counts(static_cast<size_t>(d.listLast - d.listFirst + 1), 0);
    for (int v : values) ++counts[static_cast<size_t>(PositionOf(d, zoneRatio, v))];
    const dlt_bounds::BoundRun run = dlt_bounds::NarrowestRun(counts, kWantedShare);
    return {ValueAt(d, zoneRatio, run.first), ValueAt(d, zoneRatio, run.last),
            static_cast<double>(run.passed) / static_cast<double>(values.size())};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HISTORY\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Draw> draws;
    for (std::string line; std::getline(in, line);) {
        Draw draw{};
        if (ParseLine(line, draw)) draws.push_back(draw);
    }
    if (draws.size() < 2) {
        std::fprintf(stderr, "%s holds no 大乐透 draws\n", argv[1]);
        return 1;
    }
    // The previous-draw conditions start at the second draw; the others read every draw.
    std::array<std::vector<int>, kConditionCount> front;
    std::array<std::vector<int>, kBackConditionCount> back;
    PreviousReds previous = kNoPreviousDraw;
    for (const Draw& draw : draws) {
        const ConditionValues v = ComputeFrontConditions<DltShape>(draw.front, previous);
        for (int k = 0; k < kConditionCount; ++k)
            if (!Info(KindAt(k)).needsPrevious || previous != kNoPreviousDraw)
                front[static_cast<size_t>(k)].push_back(v[static_cast<size_t>(k)]);
        const BackConditionValues b = ComputeBackConditions(draw.back);
        for (int k = 0; k < kBackConditionCount; ++k) back[static_cast<size_t>(k)].push_back(b[static_cast<size_t>(k)]);
        previous = 0;
        for (auto r : draw.front) previous |= PreviousReds{1} << r;
    }
    std::printf("// %zu draws; each row: min max listFirst listLast lower upper, then the share it passes\n",
                draws.size());
    const ConditionDomains& domains = FrontConditionDomains<DltShape>();
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionDomain& d = domains[static_cast<size_t>(k)];
        const Bounds b = Derive(d, KindAt(k) == ConditionKind::ZoneRatio, front[static_cast<size_t>(k)]);
        std::printf("{%d, %d, %d, %d, %d, %d},  // %s: passes %.1f %%\n", d.minValue, d.maxValue, d.listFirst,
                    d.listLast, b.lower, b.upper, std::string(Info(KindAt(k)).name).c_str(), 100 * b.share);
    }
    for (const BackConditionInfo& info : DltBackConditionTable()) {
        const ConditionDomain& d = info.domain;
        const Bounds b = Derive(d, false, back[static_cast<size_t>(Index(info.kind))]);
        std::printf("{%d, %d, %d, %d, %d, %d},  // %s: passes %.1f %%\n", d.minValue, d.maxValue, d.listFirst,
                    d.listLast, b.lower, b.upper, std::string(info.name).c_str(), 100 * b.share);
    }
    return 0;
}
