#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    mirelk::cli::CommandIo io{std::cin, std::cout, std::cerr};
    const int status = mirelk::cli::RunCli(args, io);
    std::cout.flush();
    return std::cout.good() ? status : mirelk::cli::kExitBadInput;
}
