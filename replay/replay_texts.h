#pragma once
// The texts that report a replay: the summary line (the command line's standard
// error, the result dialog's footer) and the figures of the class table.

#include <cstdint>
#include <string>

#include "replay/replay.h"

namespace mirelk::replay_texts {

// How whole figures are written: plain on the command line, whose output
// scripts read; grouped by thousands in the window (1,234,567), as the
// screening page's funnel tooltip writes its counts.
enum class Figures { Plain, Grouped };

// «投注 1000 注，回测 100 期，花费 200000 元，奖金 61245 元，回报率 30.62%»;
// grouped: «… 花费 200,000 元，奖金 61,245 元 …».
std::string Summary(const ReplayResult& result, Figures figures = Figures::Plain);

// An expected hit count with four decimals: first prizes are rare enough that
// fewer would show most runs as 0. Written with a decimal point whatever the
// locale.
std::string ExpectedText(double expected, Figures figures = Figures::Plain);

// A count or an amount of yuan.
std::string FigureText(std::int64_t value, Figures figures);

// «奖级规则：双色球 2003001 起»: the rules the draws were priced with.
std::string RulesText(const ReplayResult& result);

// «一等奖、二等奖的奖金按估算金额计入» when a class is priced at an estimate
// (the floating levels), else empty.
std::string EstimatesText(const ReplayResult& result);

// «按实际奖金计 152 期，按估计奖金计 3378 期» when the replay had a prize file at
// hand, else empty.
std::string PricingText(const ReplayResult& result);

// «不合规则未计入: 2 期» when draws of the window were left out, else empty.
std::string SkippedDrawsText(const ReplayResult& result);

}  // namespace mirelk::replay_texts
