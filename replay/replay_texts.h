#pragma once
// The texts that report a replay: the summary line (the command line's standard
// error, the result dialog's footer) and the figures of the class table.

#include <string>

#include "replay/replay.h"

namespace mirelk::replay_texts {

// «投注 1000 注，回测 100 期，花费 200000 元，奖金 61245 元，回报率 30.62%».
std::string Summary(const ReplayResult& result);

// An expected hit count with four decimals: first prizes are rare enough that
// fewer would show most runs as 0.
std::string ExpectedText(double expected);

// «不合规则未计入: 2 期» when draws of the window were left out, else empty.
std::string SkippedDrawsText(const ReplayResult& result);

}  // namespace mirelk::replay_texts
