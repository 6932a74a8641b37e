#pragma once
// What a draw paid, as the history page's tooltip of the draw tells it: each
// level the prize file knows with its winners and single amount, 追加 rows
// apart, then the sales and the pool.

#include <string>

#include "core/game.h"
#include "core/paid_prizes.h"

namespace mirelk {

// One line a level, for example
//   一等奖：10 注，每注 6,841,671 元
//   一等奖(追加)：5 注，每注 6,018,453 元
//   销售额 336,926,030 元，奖池 2,046,143,432 元
// The level is named as the rules in force at the draw's issue name it; a
// figure not published reads «未公布». Empty when the record holds no figure.
std::string PaidDrawText(const PaidDraw& draw, GameId game);

}  // namespace mirelk
