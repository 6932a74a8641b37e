/*
 * Picks one path for the prize file and loads it: the option wins over the file beside a given
 * history, which wins over the one in the user's data folder. An explicit path has to exist, while
 * a derived one may be absent, which still counts as success.
 */
#include "cli/paid_prizes_option.h"

#include <ostream>
#include <system_error>

#include "cli/data_folder.h"
#include "cli/shown_text.h"

namespace mirelk::cli {

int LoadPrizesOption(const Args& args, CommandIo& io, std::optional<PaidPrizes>& paid) {
    // Cleared first, so an early return, failures included, leaves no prizes from an earlier call
    // behind.
    paid.reset();
    const GameDescription& game = SelectedGame(args);
    std::filesystem::path file;
    std::error_code ec;
    if (const auto given = args.Value("prizes")) {
        file = *given;
        if (!std::filesystem::exists(file, ec)) {
            io.err << "奖金文件“" << EscapeControls(*given) << "”不存在\n";
            return kExitBadInput;
        }
    } else if (const auto history = args.Value("history")) {
        file = PaidPrizesFileBeside(*history, game);
    } else if (const auto folder = UserDataFolder()) {
        file = PaidPrizesFileBeside(*folder / std::string(game.historyFileName), game);
    } else {
        return kExitOk;
    }
    if (!std::filesystem::exists(file, ec)) return kExitOk;
    PaidPrizes prizes;
    std::string error;
    if (!LoadPaidPrizes(file, prizes, error)) {
        io.err << "奖金文件“" << EscapeControls(file.string()) << "”读取失败：" << EscapeControls(error) << '\n';
        return kExitBadInput;
    }
    paid = std::move(prizes);
    return kExitOk;
}

OptionSpec PrizesOptionSpec() { return {"prizes", true, "FILE", kPrizesOptionHelp}; }

}  // namespace mirelk::cli
