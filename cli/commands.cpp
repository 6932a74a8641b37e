/*
 * Builds the command table from the factories on the first call and returns that same vector on
 * later calls.
 */
#include "cli/commands.h"

namespace mirelk::cli {

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        ConditionsCommand(), StatsCommand(), RecommendCommand(), ScreenCommand(), BacktestCommand(), WheelCommand(),
        ScoreCommand(),      CheckCommand(), ReplayCommand(),    OddsCommand(),   HistoryCommand(),
    };
    return commands;
}

}  // namespace mirelk::cli
