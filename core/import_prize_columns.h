#pragma once
// The money columns of an imported table: players' spreadsheets and the feeds'
// CSV exports carry, beside each draw, the sales, the pool and per level the
// winners and the single amount, under a header such as
//
//   期号,红1,…,蓝球,销售额,奖池,一等奖注数,一等奖奖金,二等奖注数,二等奖奖金,…
//
// Read after the draws (core/draw_import.h), from the rows the draws were read
// from, into records of the prize file (core/paid_prizes.h). Names read:
// "一等奖".."十等奖" with "注数" (winners) or "奖金", "单注奖金", "金额"
// (single amount), a 追加 level as "一等奖追加注数", "一等奖(追加)奖金" or
// "追加一等奖奖金"; "销售额"/"销量"; "奖池"/"奖池金额"/"奖池滚存". Amounts are 元
// with at most two decimals and thousands commas allowed; a cell that does not
// read so, or is empty, is a figure not given. A table without a header naming
// such a column gives nothing.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/draw_import.h"
#include "core/history_merge.h"
#include "core/paid_prizes.h"

namespace mirelk {

// The records of the draws of `import` (read from `text`) whose rows give a
// money figure; empty when the header names no money column.
PaidPrizes ReadImportPrizeColumns(std::string_view text, const DrawImport& import);

// ImportDrawFile, and the money columns of the file's rows in `prizes`.
bool ImportDrawFileWithPrizes(const std::filesystem::path& file, DrawImport& result, PaidPrizes& prizes,
                              std::string& error, const RunControl& control = {}, const GameDescription& game = Ssq);

// Puts into `kept` the records of `read` whose draw `merge` took (new, the
// same, or a conflict where the file's numbers were taken): a draw whose
// numbers were kept as they were keeps its own record. `import` is the import
// merged, in the order of merge.fates. Returns how many were put.
int KeepMergedPrizes(const PaidPrizes& read, const DrawImport& import, const HistoryMerge& merge, PaidPrizes& kept);

}  // namespace mirelk
