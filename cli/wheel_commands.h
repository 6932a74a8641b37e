#pragma once
// "wheel generate" and "wheel check" (see WheelCommand's help).

#include "cli/args.h"
#include "cli/command.h"
#include "core/game.h"
#include "screening/wheel_guarantee.h"

namespace mirelk::cli {

int RunWheelGenerate(const Args& args, CommandIo& io);

// Offers the wheel of (g, n) saved in the user's data folder by wheel generate,
// if there is one and it keeps its guarantee, to the reduction (screen).
void OfferSavedWheel(GameId game, const Guarantee& g, int n);
int RunWheelCheck(const Args& args, CommandIo& io);

}  // namespace mirelk::cli
