#pragma once
// Whether a newly fetched history may replace the one loaded now. A history that
// holds fewer draws than the loaded one is usually a file cut short on the way,
// so it replaces the loaded draws only when the user says so.

#include <functional>
#include <string>

namespace mirelk {

enum class HistoryReplaceChoice { Replace, Keep };

// Asked with both counts when the new history holds fewer draws than the loaded
// one; the window shows kFewerDrawsQuestion in a Yes/No box with No as default.
using FewerDrawsQuestion = std::function<HistoryReplaceChoice(int newCount, int loadedCount)>;

// Replace when the new history holds at least as many draws as the loaded one;
// otherwise what `ask` answers, and Keep when there is no one to ask. A history
// with no draw at all never replaces anything.
HistoryReplaceChoice DecideHistoryReplacement(int newCount, int loadedCount, const FewerDrawsQuestion& ask);

// The question with both counts filled in.
inline constexpr const char* kFewerDrawsQuestion = "下载的开奖数据只有%1期，少于当前的%2期。是否替换当前的开奖数据？";
std::string FewerDrawsQuestionText(int newCount, int loadedCount);

}  // namespace mirelk
