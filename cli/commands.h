#pragma once
// One factory per subcommand; Commands() lists them in help order.

#include "cli/command.h"

namespace mirelk::cli {

Command ConditionsCommand();
Command StatsCommand();
Command RecommendCommand();
Command ScoreCommand();
Command CheckCommand();
Command WheelCommand();
Command ScreenCommand();
Command BacktestCommand();
Command ReplayCommand();
Command OddsCommand();
Command HistoryCommand();

}  // namespace mirelk::cli
