#pragma once
// The commands of the ticket input area shared by the scoring and prize check
// pages, as plain functions over the input text. Each returns what the page
// applies: the new text, the stored line count and pick N, and the status text.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/condition_filter.h"
#include "scoring/ticket_random.h"

namespace mirelk {

// Field values of a fresh scoring page.
inline constexpr int kDefaultRandomCount = 10;
inline constexpr int kDefaultThreshold = 50;

// Random tickets are refused above this count; picking is limited differently
// above this many input lines.
inline constexpr int kRandomTicketsMax = 1000;
inline constexpr int kPickFewLinesMax = 1000;
// Picking more lines than this asks the user first.
inline constexpr int kPickConfirmAbove = 500;

// Texts shown while a command runs (before its result), and the question asked
// before a large pick.
inline constexpr const char* kPickingStatus = "正在随机选择投注...";
inline constexpr const char* kFilteringStatus = "正在过滤投注...";
inline constexpr const char* kImportingStatus = "正在从文件中导入投注...";
inline constexpr const char* kRandomCountMissing = "N为空或为0，输入区未改变：请填写1到1000之间的注数。";
inline constexpr const char* kPickConfirmQuestion = "产生的随机数较多，时间可能较长，是否继续？";

struct InputUpdate {
    bool applied = false;    // false: refused; text and fields stay as they were
    std::string text;        // the new input text
    int lineCount = 0;       // the new stored line count
    int pickN = 0;           // the new value of the pick N field
    std::string status;      // status line text; empty: show nothing
    std::string diagnostic;  // a line for standard output (failed import), else empty
};

// An update that applies `text` of `lineCount` lines, with pick N half of them,
// for the commands that replace the input (of either game).
InputUpdate AppliedInput(std::string text, int lineCount, std::string status);
// A status text with one number in it, e.g. "共输入" 5 "个单式投注".
std::string NumberStatus(const char* before, long long number, const char* after);

// On every change of the input text: when its line count differs from the
// stored one, the new count and pick N (half of it) with "共输入%d个单式投注".
// `applied` is false (and the text field unused) when the count is unchanged.
InputUpdate InputTextChanged(std::string_view text, int storedLineCount);
// The same from a line count the input area keeps up to date as it is edited, so
// a keystroke in a long input does not count every line again.
InputUpdate LineCountChanged(int lineCount, int storedLineCount);

// `count` random tickets in the fixed form "03 08 15 22 27 31+09", one per line.
// Refused above 1000, and for 0 (an empty N field): the input stays.
InputUpdate RandomTickets(int count, TicketRandom& random);

// Why pick N is refused for an input of `lineCount` lines, or empty when it is
// allowed: at most 1000 lines allow up to all of them, more lines up to half.
std::string PickRefusal(int lineCount, int pickN);
// A pick of more than 500 lines asks kPickConfirmQuestion first.
inline bool PickNeedsConfirmation(int pickN) { return pickN > kPickConfirmAbove; }

// Keeps `pickN` input lines chosen at random, in the order they were drawn.
// Refused as PickRefusal says (the line count is that of `text`).
InputUpdate PickLines(std::string_view text, int pickN, TicketRandom& random);

// Keeps the lines that pass the line rule and `filter`, as typed.
InputUpdate FilterLines(std::string_view text, const ConditionFilter& filter);

// Empties the input; no status text.
InputUpdate ClearInput();

// Replaces the input by the text of a file: UTF-16 with its byte-order mark
// decoded, strict UTF-8 as it is, other bytes decoded as GB18030; lines that
// are not tickets stay as they are. When the file cannot be read (see
// ReadBoundedFile), or its text would exceed kMaxInputTextBytes ("文件过大"),
// the input stays, the status says why with the path and the diagnostic
// "文件打开失败: ..." is set.
InputUpdate ImportTicketFile(const std::filesystem::path& file);

}  // namespace mirelk
