#include "cli/command.h"

#include <iostream>
#include <iterator>
#include <sstream>

#include "core/fileio.h"

namespace mirelk::cli {

namespace {
void PrintCommandHelp(const Command& c, std::ostream& out) {
    out << "usage: mirelk-cli " << c.name << ' ' << c.synopsis << "\n\n" << c.description << '\n';
    if (!c.options.empty()) out << "\noptions:\n";
    for (const auto& o : c.options) {
        std::string left = "  --" + o.name + (o.takesValue ? " " + o.valueName : "");
        if (left.size() < 24) left.resize(24, ' ');
        else left += "  ";
        out << left << o.help << '\n';
    }
    out << "  --help                show this help\n";
}

void PrintOverview(std::ostream& out) {
    out << "usage: mirelk-cli COMMAND [OPTIONS]\n\n"
           "Mirelk's jobs from the command line: tables go to standard output as UTF-8,\n"
           "tab-separated, with a header line; summaries and messages go to standard error.\n"
           "Exit status: 0 success, 1 bad input or unreadable/unwritable file, 2 wrong usage.\n\n"
           "commands:\n";
    for (const auto& c : Commands()) {
        std::string name = "  " + c.name;
        name.resize(14, ' ');
        out << name << c.description.substr(0, c.description.find('\n')) << '\n';
    }
    out << "\nRun 'mirelk-cli COMMAND --help' for a command's options.\n";
}
}  // namespace

int UsageError(CommandIo& io, const std::string& command, const std::string& message) {
    io.err << "mirelk-cli " << command << ": " << message << "\n"
           << "Run 'mirelk-cli " << command << " --help' for usage.\n";
    return kExitUsage;
}

int RunCli(const std::vector<std::string>& argv, CommandIo& io) {
    if (argv.empty()) {
        PrintOverview(io.err);
        return kExitUsage;
    }
    if (argv[0] == "--help" || argv[0] == "-h" || argv[0] == "help") {
        PrintOverview(io.out);
        return kExitOk;
    }
    for (const auto& command : Commands()) {
        if (command.name != argv[0]) continue;
        const std::vector<std::string> rest(argv.begin() + 1, argv.end());
        for (const auto& a : rest)
            if (a == "--help" || a == "-h") {
                PrintCommandHelp(command, io.out);
                return kExitOk;
            }
        Args args;
        std::string error;
        if (!args.Parse(rest, command.options, error)) return UsageError(io, command.name, error);
        return command.run(args, io);
    }
    io.err << "mirelk-cli: unknown command '" << argv[0] << "'\n";
    PrintOverview(io.err);
    return kExitUsage;
}

bool LoadHistoryOption(const Args& args, CommandIo& io, DrawHistory& history) {
    const auto file = args.Value("history");
    if (!file) {
        io.err << "mirelk-cli: --history FILE is required\n";
        return false;
    }
    const auto report = history.LoadFile(*file);
    if (!report.ok) {
        io.err << "mirelk-cli: cannot read history file " << *file << ": " << report.statusText << '\n';
        return false;
    }
    if (report.malformedLine) {
        io.err << report.messageBox << " (" << *file << ", line " << report.malformedLine << ")\n";
        return false;
    }
    return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool ReadInputLines(const std::string& input, CommandIo& io, std::vector<std::string>& lines) {
    std::string text;
    if (input.empty() || input == "-") {
        text.assign(std::istreambuf_iterator<char>(io.in), std::istreambuf_iterator<char>());
    } else {
        std::string error;
        const auto content = ReadWholeFile(input, &error);
        if (!content) {
            io.err << "文件打开失败: " << input << " (" << error << ")\n";
            return false;
        }
        text = *content;
    }
    lines = SplitLines(text);
    return true;
}

}  // namespace mirelk::cli
