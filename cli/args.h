#pragma once
// A small argument parser for the subcommands: long options with or without a
// value ("--name VALUE" or "--name=VALUE"), and positional arguments.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mirelk::cli {

struct OptionSpec {
    std::string name;  // without the leading "--"
    bool takesValue;
    std::string valueName;  // shown in the help, e.g. "FILE"
    std::string help;
};

class Args {
public:
    // Returns false with `error` set for an unknown option or a missing value.
    bool Parse(const std::vector<std::string>& argv, const std::vector<OptionSpec>& specs, std::string& error);

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    // The last value given for the option.
    std::optional<std::string> Value(const std::string& name) const;
    // Every value given for a repeatable option, in order.
    std::vector<std::string> Values(const std::string& name) const;
    const std::vector<std::string>& Positional() const { return positional_; }

private:
    std::map<std::string, std::vector<std::string>> values_;
    std::vector<std::string> positional_;
};

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// Strict decimal integer within [min, max]; nullopt otherwise.
std::optional<int> ParseIntArg(const std::string& text, int min, int max);

}  // namespace mirelk::cli
