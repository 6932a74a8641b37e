/*
 * Takes the argument list to a command and gives the commands their shared input handling. RunCli
 * answers help and version itself, otherwise finds the command, parses its options, checks the
 * game and calls its run function, whose result is the exit status. The commands then load the
 * history and read tickets through the helpers below. A failing helper has usually printed its
 * message already, so the caller just returns. Text from users or files is escaped before it is
 * shown.
 */
#include "cli/command.h"

#include <cerrno>
#include <exception>
#include <iostream>
#include <sstream>

#include "cli/cli_texts.h"
#include "cli/data_folder.h"
#include "cli/shown_text.h"
#include "core/encoding.h"
#include "core/fileio.h"
#include "settings/app_settings.h"

namespace mirelk::cli {

namespace {
// The option every command takes, after its own ones.
const OptionSpec kGameOption{"game", true, "GAME", "the game: ssq (双色球, the default) or dlt (大乐透)"};

// Used for both parsing and help, so the two cannot disagree about --game.
std::vector<OptionSpec> OptionsOf(const Command& c) {
    std::vector<OptionSpec> options = c.options;
    options.push_back(kGameOption);
    return options;
}

void PrintCommandHelp(const Command& c, std::ostream& out) {
    out << "usage: mirelk-cli " << c.name << ' ' << c.synopsis << "\n\n" << c.description << '\n';
    out << "\noptions:\n";
    for (const auto& o : OptionsOf(c)) {
        // Help texts start at column 24. "  --issue ISSUE" has 15 characters and gets 9 spaces; an
        // option of 24 or more gets two spaces instead, so name and help do not run together.
        std::string left = "  --" + o.name + (o.takesValue ? " " + o.valueName : "");
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        out << left << o.help << '\n';
    }
    out << "  --help                show this help\n";
}

// The commands that run for 大乐透, in help order, joined with "、".
std::string DltCommandNames() {
    std::string names;
    for (const auto& c : Commands())
        if (c.playsDlt) names.append(names.empty() ? "" : "、").append(c.name);
    return names;
}

void PrintOverview(std::ostream& out) {
    out << "usage: mirelk-cli COMMAND [OPTIONS]\n\n"
           "Mirelk's jobs from the command line: tables go to standard output as UTF-8,\n"
           "tab-separated, with a header line; summaries and messages go to standard error.\n"
           "Exit status: 0 success, 1 bad input or unreadable/unwritable file, 2 wrong usage.\n"
           "Every command takes --game ssq|dlt (双色球, the default, or 大乐透).\n"
           "Without --history a command reads the game's his.xml or dlt.xml of the per-user\n"
           "data folder ($XDG_DATA_HOME/Velto/Mirelk, else ~/.local/share/Velto/Mirelk),\n"
           "written there from the bundled history when missing.\n\n"
           "commands:\n";
    // The summary is the description up to its first line break. Without a break find returns npos
    // and substr takes the whole text.
    for (const auto& c : Commands()) {
        std::string name = "  " + c.name;
        // resize pads and would also cut: after the two leading spaces there are 12 places, so a
        // name of up to 11 characters keeps a gap before its summary.
        name.resize(14, ' ');
        out << name << c.description.substr(0, c.description.find('\n')) << '\n';
    }
    out << "\nRun 'mirelk-cli COMMAND --help' for a command's options, 'mirelk-cli --version' for the version.\n";
}
}  // namespace

// Returns the exit status so that a caller can print and leave in one statement. The message may
// contain what the user typed, so control characters are escaped before they reach the terminal.
int UsageError(CommandIo& io, const std::string& command, const std::string& message) {
    io.err << "mirelk-cli " << command << "：" << EscapeControls(message) << "\n" << texts::UsageHint(command) << '\n';
    return kExitUsage;
}

int RunCli(const std::vector<std::string>& argv, CommandIo& io) {
    // No command at all is wrong usage, so the overview goes to standard error. The same text
    // asked for with --help is a result and goes to standard output.
    if (argv.empty()) {
        PrintOverview(io.err);
        return kExitUsage;
    }
    if (argv[0] == "--help" || argv[0] == "-h" || argv[0] == "help") {
        PrintOverview(io.out);
        return kExitOk;
    }
    if (argv[0] == "--version" || argv[0] == "-V") {
        io.out << "mirelk-cli " << kDefaultVersion << '\n';
        return kExitOk;
    }
    for (const auto& command : Commands()) {
        if (command.name != argv[0]) continue;
        const std::vector<std::string> rest(argv.begin() + 1, argv.end());
        // Help is looked for before parsing, so it works even when the other arguments are wrong
        // or required ones are missing.
        for (const auto& a : rest)
            if (a == "--help" || a == "-h") {
                PrintCommandHelp(command, io.out);
                return kExitOk;
            }
        Args args;
        std::string error;
        if (!args.Parse(rest, OptionsOf(command), error)) return UsageError(io, command.name, error);
        // A missing --game means 双色球, but a key that was given and is unknown is an error.
        // Checking it here lets SelectedGame fall back without hiding a typing mistake.
        const std::string key = args.Value("game").value_or(std::string(Ssq.key));
        const GameDescription* game = FindGame(key);
        if (!game) return UsageError(io, command.name, texts::UnknownGame(ShownCell(key)));
        // Every command plays 双色球; a later game only where the command says so.
        if (!ForGame(game->id, true, command.playsDlt))
            return UsageError(io, command.name, texts::DltNotSupported(command.name, DltCommandNames()));
        return command.run(args, io);
    }
    io.err << "mirelk-cli：" << texts::UnknownCommand(ShownCell(argv[0])) << '\n' << texts::kOverviewHint << '\n';
    return kExitUsage;
}

// The fallback to Ssq serves calls without --game; RunCli has already refused unknown keys.
const GameDescription& SelectedGame(const Args& args) {
    const auto key = args.Value("game");
    const GameDescription* game = key ? FindGame(*key) : nullptr;
    return game ? *game : Ssq;
}

// Returns kExitOk or the exit status to leave with, its message then already printed. On success
// history belongs to the selected game, whatever it was before.
int LoadHistoryOption(const Args& args, CommandIo& io, DrawHistory& history) {
    const GameDescription& game = SelectedGame(args);
    // Replaced before loading, because the game decides how the file is to be understood and which
    // default file is used.
    history = DrawHistory(game);
    std::string file;
    if (const auto given = args.Value("history")) {
        file = *given;
    } else {
        std::string error;
        bool wroteBundled = false;
        const auto path = DefaultHistoryFile(game, error, wroteBundled);
        if (!path) {
            io.err << error << '\n';
            // No folder to look in is a missing --history; a folder that cannot
            // be written is bad input.
            return UserDataFolder() ? kExitBadInput : kExitUsage;
        }
        file = path->string();
        // The user is told when a file was created in the data folder, as the command was only
        // asked to read.
        if (wroteBundled) io.err << texts::BundledHistoryWritten(file) << '\n';
    }
    const auto report = history.LoadFile(file);
    if (!report.ok) {
        io.err << texts::kHistoryReadFailed << EscapeControls(report.statusText);
        // The size limit is added for EFBIG alone, where the general status text does not tell the
        // user how large a file may be.
        if (report.fileError == EFBIG) io.err << texts::MoreThanBytes(kMaxHistoryFileBytes);
        io.err << '\n';
        return kExitBadInput;
    }
    // A file can load and still contain a malformed line. It is refused as a whole, so results do
    // not rest on part of the draws.
    if (report.malformedLine) {
        io.err << HistoryMalformedText(file, report.malformedLine) << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

std::string HistoryMalformedText(const std::string& file, int line) {
    const std::string shown = EscapeControls(file);
    return line == 1 ? texts::NotAHistory(shown) : texts::HistoryLineMalformed(shown, line);
}

// Splits at LF and drops one CR before it. "a\r\n\nb" gives "a", "" and "b": blank lines are kept,
// so line numbers stay right. A final line break adds no empty line, and empty text gives no
// lines.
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

namespace {
// Returns false so that the readers below can report and fail in one statement.
bool TooLarge(CommandIo& io, const std::string& what, std::size_t maxBytes) {
    io.err << texts::TooLarge(EscapeControls(what), maxBytes) << '\n';
    return false;
}

// Standard input through the stream's read(), which reports a failing read (a
// directory, an I/O error) as badbit instead of an exception.
bool ReadStandardInput(CommandIo& io, std::string& text) {
    // A negative inSize means the size is not known. A known one allows refusal before anything is
    // read.
    if (io.inSize >= 0 && static_cast<unsigned long long>(io.inSize) > kMaxTicketInputBytes)
        return TooLarge(io, texts::kStandardInput, kMaxTicketInputBytes);
    errno = 0;
    std::vector<char> buffer(1 << 16);
    try {
        // The last block is usually short: read() then fails but gcount() is above 0, so the block
        // is still appended. The next pass gets 0 and ends the loop.
        while (io.in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || io.in.gcount() > 0) {
            const auto got = static_cast<std::size_t>(io.in.gcount());
            // Written as a subtraction so that it cannot overflow: text never exceeds the limit,
            // so the difference is not negative. The check precedes append and keeps memory
            // bounded for endless input.
            if (got > kMaxTicketInputBytes - text.size())
                return TooLarge(io, texts::kStandardInput, kMaxTicketInputBytes);
            text.append(buffer.data(), got);
        }
    } catch (const std::exception&) {
        io.in.setstate(std::ios::badbit);
    }
    // End of input sets other bits, so bad() separates a real read failure from the normal end.
    if (io.in.bad()) {
        // Saved before anything is written, because output may change errno. It was cleared before
        // the loop, so 0 means no cause is known and the general text is used.
        const int code = errno;
        io.err << texts::kReadStandardInputFailed << (code ? FileErrorReason(code) : texts::kReadError) << '\n';
        return false;
    }
    return true;
}
}  // namespace

bool ReadBoundedFile(const std::string& file, std::size_t maxBytes, CommandIo& io, std::string& text) {
    FileError error;
    // The qualified name is needed: inside this namespace the plain one finds the function being
    // defined, which hides the outer one.
    auto content = mirelk::ReadBoundedFile(file, maxBytes, &error);
    if (!content) {
        if (error.code == EFBIG) return TooLarge(io, file, maxBytes);
        io.err << texts::kOpenFailed << EscapeControls(error.text) << '\n';
        return false;
    }
    text = std::move(*content);
    return true;
}

// An empty name and - both mean standard input. Both sources have the same size limit, and text is
// cleared first because the standard input reader appends.
bool ReadInput(const std::string& input, CommandIo& io, std::string& text) {
    text.clear();
    if (input.empty() || input == "-") return ReadStandardInput(io, text);
    return ReadBoundedFile(input, kMaxTicketInputBytes, io, text);
}

bool ReadTicketText(const Args& args, CommandIo& io, std::string& text) {
    // Fails without a message, so a command has to refuse a second INPUT itself first, as score
    // and check do with a usage error.
    if (args.Positional().size() > 1) return false;
    std::string bytes;
    if (!ReadInput(args.Positional().empty() ? "-" : args.Positional()[0], io, bytes)) return false;
    text = DecodeTextFile(bytes);
    // Decoding can grow the text (two GB18030 bytes become three UTF-8 bytes).
    if (text.size() > kMaxTicketInputBytes) {
        io.err << texts::DecodedTooLarge(kMaxTicketInputBytes) << '\n';
        return false;
    }
    return true;
}

// Splits the bytes as they are; unlike ReadTicketText it does not decode them. On failure lines
// keeps its former content.
bool ReadInputLines(const std::string& input, CommandIo& io, std::vector<std::string>& lines) {
    std::string text;
    if (!ReadInput(input, io, text)) return false;
    lines = SplitLines(text);
    return true;
}

}  // namespace mirelk::cli
