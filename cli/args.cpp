#include "cli/args.h"

#include <charconv>

#include "cli/cli_texts.h"

namespace mirelk::cli {

bool Args::Parse(const std::vector<std::string>& argv, const std::vector<OptionSpec>& specs, std::string& error) {
    bool onlyPositional = false;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& arg = argv[i];
        if (onlyPositional || arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            if (arg == "--") {
                onlyPositional = true;
                continue;
            }
            positional_.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionSpec* spec = nullptr;
        for (const auto& s : specs)
            if (s.name == name) spec = &s;
        if (!spec) {
            error = texts::UnknownOption(name);
            return false;
        }
        if (!spec->takesValue) {
            if (inlineValue) {
                error = texts::OptionTakesNoValue(name);
                return false;
            }
            values_[name].push_back("");
            continue;
        }
        if (inlineValue) {
            values_[name].push_back(*inlineValue);
        } else if (i + 1 < argv.size()) {
            values_[name].push_back(argv[++i]);
        } else {
            error = texts::OptionNeedsValue(name);
            return false;
        }
    }
    return true;
}

std::optional<std::string> Args::Value(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

std::vector<std::string> Args::Values(const std::string& name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? std::vector<std::string>{} : it->second;
}

std::optional<int> ParseIntArg(const std::string& text, int min, int max) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr must reach the end, so "12x" fails; a number too large for int shows up in ec.
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace mirelk::cli
