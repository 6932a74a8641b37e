/*
 * Copies the funnel's text lines to io.err in the order FunnelLines returns them.
 */
#include "cli/funnel_output.h"

#include <ostream>

#include "screening/backtest_texts.h"

namespace mirelk::cli {

void PrintFunnel(const FilterFunnel& funnel, CommandIo& io) {
    for (const std::string& line : screening_texts::FunnelLines(funnel)) io.err << line << '\n';
}

}  // namespace mirelk::cli
