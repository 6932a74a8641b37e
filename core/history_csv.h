#pragma once
// The history as a CSV file that spreadsheet programs open as it is meant:
// UTF-8 with its byte-order mark (without it a Chinese spreadsheet reads the
// header as GB18030), CR LF line ends, one draw per row under the header
// "期号,红1,红2,红3,红4,红5,红6,蓝" (大乐透: "期号,前区1,…,前区5,后区1,后区2",
// the header its import reads), each number two digits. The bytes are
// the UTF-8 the mark says: an issue kept in other bytes is written as its
// GB18030 text, as every file from outside is read.

#include <string>

#include "core/history.h"

namespace mirelk {

inline constexpr const char* kHistoryCsvHeader = "期号,红1,红2,红3,红4,红5,红6,蓝";
inline constexpr const char* kDltHistoryCsvHeader = "期号,前区1,前区2,前区3,前区4,前区5,后区1,后区2";
// The header of the history's game.
inline const char* HistoryCsvHeader(const GameDescription& game) {
    return ForGame(game.id, kHistoryCsvHeader, kDltHistoryCsvHeader);
}

// The CSV text, under the header of the history's game. An entry whose numbers break the line rule (only a hand-made
// entry can) has no row; `skipped` counts them when given.
std::string HistoryCsv(const DrawHistory& history, int* skipped = nullptr);

}  // namespace mirelk
