#pragma once
// The texts mirelk-cli writes to standard error: Chinese, as the window's, so
// that every message of a command reads in one language. The tables' column
// names and the help stay as they are documented in the manual page.

#include <cstddef>
#include <string>

namespace mirelk::cli::texts {

inline std::string UsageHint(const std::string& command) { return "运行“mirelk-cli " + command + " --help”查看用法。"; }
inline constexpr const char* kOverviewHint = "运行“mirelk-cli --help”查看命令。";
inline std::string UnknownCommand(const std::string& name) { return "未知命令“" + name + "”"; }
inline std::string UnknownOption(const std::string& name) { return "未知选项 --" + name; }
inline std::string OptionTakesNoValue(const std::string& name) { return "选项 --" + name + " 不带值"; }
inline std::string OptionNeedsValue(const std::string& name) { return "选项 --" + name + " 需要一个值"; }
inline std::string UnexpectedArgument(const std::string& arg) { return "多余的参数：" + arg; }
inline std::string Required(const std::string& options) { return "缺少必需的选项 " + options; }

inline std::string MoreThanBytes(std::size_t n) { return "（超过 " + std::to_string(n) + " 字节）"; }
inline std::string TooLarge(const std::string& what, std::size_t n) {
    return what + " 大于 " + std::to_string(n) + " 字节，什么也没有读取";
}
inline constexpr const char* kStandardInput = "标准输入";
inline constexpr const char* kReadStandardInputFailed = "读取标准输入失败：";
inline constexpr const char* kReadError = "读取错误";
inline std::string DecodedTooLarge(std::size_t n) {
    return "输入转为 UTF-8 后大于 " + std::to_string(n) + " 字节，什么也没有读取";
}
inline constexpr const char* kOpenFailed = "文件打开失败: ";
inline constexpr const char* kWriteStandardOutputFailed = "写入标准输出失败";
inline constexpr const char* kOutOfMemory = "内存不足";
inline constexpr const char* kUnexpectedError = "意外错误";

// The game.
inline std::string UnknownGame(const std::string& key) {
    return "未知的彩种“" + key + "”：--game 取 ssq（双色球）或 dlt（大乐透）";
}
// `available`: the commands that do run for 大乐透, joined with "、".
inline std::string DltNotSupported(const std::string& command, const std::string& available) {
    return "大乐透暂不支持 " + command + " 命令（大乐透目前可用：" + available + "）";
}

// screen for each game: the options of the other game are refused by name.
inline std::string SsqPickOptionForDlt(const std::string& option) {
    return "--" + option + " 是双色球的选号选项；大乐透用 --front、--front-bankers、--back、--back-bankers 选号";
}
inline std::string SsqOnlyOptionForDlt(const std::string& option) {
    return "--" + option + " 只用于双色球，大乐透的 screen 不取此选项";
}
inline std::string DltOptionForSsq(const std::string& option) {
    return "--" + option + " 是大乐透的选号选项（与 --game dlt 同用）；双色球用 --reds、--bankers、--blues 选号";
}

inline constexpr const char* kDltFrontList = "--front 取 1 至 35 的号码与范围，例如 1-9,12,30";
inline constexpr const char* kDltBackList = "--back 取 1 至 12 的号码与范围，例如 1-4,7";
inline constexpr const char* kDltFrontBankers = "--front-bankers 取 1 至 35 的号码，至多 4 个（前区胆码）";
inline constexpr const char* kDltBackBankers = "--back-bankers 取 1 至 12 的一个号码（后区胆码至多 1 个）";
inline constexpr const char* kDltTooFewNumbers =
    "没有可输出的投注：前区至少要 5 个号码、后区至少要 2 个号码（胆码计在内）";
inline constexpr const char* kAdditionalNotInSsq = "双色球没有追加投注，--additional 只用于 --game dlt";
inline constexpr const char* kNoDltTicketToReplay =
    "输入中没有符合规则的投注（5 个不同的前区号码 1 至 35，再接 2 个不同的后区号码 1 至 12）";
inline constexpr const char* kAllAdditional = "每注均按追加投注计奖";

// odds.
inline constexpr const char* kOddsTakesNoInput = "odds 不读取投注号码（用 --tickets 给出注数）";
inline constexpr const char* kOddsTickets = "--tickets 取投注注数（0 至 1000000000 的整数）";
inline constexpr const char* kOddsPool = "--pool 取上期开奖后的奖池金额（元，非负整数）";

// The history file.
inline constexpr const char* kHistoryReadFailed = "历史数据文件读取失败：";
inline constexpr const char* kHistoryWriteFailed = "历史数据文件写入失败：";
inline std::string NotAHistory(const std::string& file) {
    return file + " 不是历史数据文件：第1行不是“期号:号码”（例如 2003001:10 11 12 13 26 28|11）";
}
inline std::string HistoryLineMalformed(const std::string& file, int line) {
    return "历史数据文件格式错误：" + file + " 第" + std::to_string(line) + "行不是“期号:号码”";
}
// A --filter file without the condition section: refused, not taken as the default filter.
inline std::string NoConditionSection(const std::string& file) {
    return file + " 没有 [GuoLv] 节（config 文件中过滤条件的键），没有过滤";
}
inline std::string NoDltConditionSection(const std::string& file) {
    return file + " 没有 [GuoLvDlt] 节（config 文件中大乐透过滤条件的键），没有过滤";
}
inline constexpr const char* kNothingWritten = "；什么也没有写入";
inline constexpr const char* kNoDataFolder =
    "找不到用户数据文件夹（HOME 与 XDG_DATA_HOME 都没有设置），请用 --history 指定历史数据文件";
inline constexpr const char* kBundledHistoryFailed = "写入内置开奖数据失败：";
inline std::string BundledHistoryWritten(const std::string& file) { return "已写入内置开奖数据：" + file; }

// A cell of outside input shown in a message: control bytes escaped, cut to
// this many bytes (at a character boundary) with "…" after it.
inline constexpr std::size_t kShownCellBytes = 40;

}  // namespace mirelk::cli::texts
