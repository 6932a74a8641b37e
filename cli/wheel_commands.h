#pragma once
// "wheel generate" and "wheel check" (see WheelCommand's help).

#include "cli/args.h"
#include "cli/command.h"

namespace mirelk::cli {

int RunWheelGenerate(const Args& args, CommandIo& io);
int RunWheelCheck(const Args& args, CommandIo& io);

}  // namespace mirelk::cli
