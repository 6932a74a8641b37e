#pragma once
// "mirelk_wheelgen wheel K P T N SECONDS SEED": one generated wheel, proved, as
// rows of positions on standard output (the input of the shipped mode), its
// size, lower bound and search time on standard error.

namespace wheelgen {

int RunOneWheel(int argc, char** argv);

}  // namespace wheelgen
