/*
 * Builds the player's message for a set or group entry that fails to parse. Both public functions
 * start with a label, add the reason chosen by the SetProblem and close with forms that would be
 * accepted. A reversed range returns early instead, because its text already spells out the
 * corrected entry. The allowed-set hint is computed from the condition's domain, while the
 * number-group hint is fixed text.
 */
#include "screening/set_problem_texts.h"

#include <algorithm>

#include "screening/backtest_texts.h"

namespace mirelk::screening_texts {

namespace {

std::string Quoted(std::string_view token) { return "“" + std::string(token) + "”"; }

std::string Span(int least, int most) { return std::to_string(least) + "–" + std::to_string(most); }

std::string AcceptedForms(ConditionKind kind) { return "可写 " + AcceptedSetForms(kind); }

}  // namespace

// A range and a list inside the condition's domain, around its middle.
std::string AcceptedSetForms(ConditionKind kind) {
    // Zone ratios are digit codes with gaps between them, so a computed middle could land on a
    // number that is no ratio; the examples are therefore fixed.
    if (kind == ConditionKind::ZoneRatio) return "321-330 或 330,321,231";
    const ConditionInfo& info = Info(kind);
    const int middle = (info.minValue + info.maxValue) / 2;
    // At least 1, so that a narrow domain still gives a real range: 0 to 3 has middle 1 and step
    // 1, and clamping turns -1,1,3 into 0,1,3 beside the range 0-2.
    const int step = std::max(1, (info.maxValue - info.minValue) / 6);
    const auto inside = [&](int value) { return std::clamp(value, info.minValue, info.maxValue); };
    const std::string range = std::to_string(inside(middle - step)) + "-" + std::to_string(inside(middle + step));
    const std::string list = std::to_string(inside(middle - 2 * step)) + "," + std::to_string(middle) + "," +
                             std::to_string(inside(middle + 2 * step));
    return range + " 或 " + list;
}

namespace {

// «“4-2”前大后小，应写 2-4».
std::string ReversedText(std::string_view token) {
    // Splits at the first dash; a token without one is echoed unchanged as its own correction.
    const size_t dash = token.find('-');
    std::string swapped(token);
    if (dash != std::string_view::npos)
        swapped = std::string(token.substr(dash + 1)) + "-" + std::string(token.substr(0, dash));
    return Quoted(token) + "前大后小，应写 " + swapped;
}

}  // namespace

std::string AllowedSetProblemText(ConditionKind kind, std::string_view token, SetProblem problem) {
    const ConditionInfo& info = Info(kind);
    std::string text = std::string(info.chartLabel) + "：";
    switch (problem) {
        case SetProblem::Empty: text += "有一项为空"; break;
        case SetProblem::NotUnderstood: text += "无法识别" + Quoted(token); break;
        case SetProblem::OutOfRange:
            text += Quoted(token) + "不在 " + Span(info.minValue, info.maxValue) + " 之间";
            break;
        case SetProblem::Reversed: return text + ReversedText(token);
        case SetProblem::NoZoneCode:
            // A dash means the token was a range, so the complaint is about what lies between its
            // ends rather than about a single code.
            text += Quoted(token) + (token.find('-') == std::string_view::npos ? "不是三区比值" : "之间没有三区比值");
            break;
    }
    return text + "；" + AcceptedForms(kind);
}

std::string NumberGroupProblemText(int group, std::string_view token, SetProblem problem) {
    // Groups are counted from 0 in code and from 1 on the page.
    std::string text = std::string(kGroupLabel) + std::to_string(group + 1) + "：";
    switch (problem) {
        case SetProblem::Empty: text += "没有红球号码"; break;
        case SetProblem::NotUnderstood:
        case SetProblem::NoZoneCode: text += "无法识别" + Quoted(token); break;
        case SetProblem::OutOfRange: text += Quoted(token) + "超出范围（红球 1–33，至少-至多 0–6）"; break;
        case SetProblem::Reversed: return text + ReversedText(token);
    }
    return text + "；可写 1,5,9,13,17:1-2 或 3-8:0-1";
}

}  // namespace mirelk::screening_texts
