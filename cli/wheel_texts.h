/*
 * Builds the Chinese messages of the two wheel commands, either as fixed strings or as functions
 * that put values into a sentence. The functions keep no state and check nothing: counts, paths
 * and verdicts come from the caller, so a message is only as true as its arguments. No text ends
 * in a line break, and one that ends in a colon announces something to be printed after it.
 */
#pragma once
// The texts of "wheel generate" and "wheel check" on standard error.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace mirelk::cli::texts {

// The limit on t is given twice because k may be below p: with k = 5, 6-6 meets t <= p but is
// ruled out by t <= 5.
inline std::string WheelGuaranteeChoices(std::string_view game, int k) {
    return "--guarantee 为 p-t（中p保t），" + std::string(game) + "每注 " + std::to_string(k) +
           " 个号码：1 <= t <= p <= 6，t <= " + std::to_string(k);
}
inline std::string WheelSizeRange(int low, int high) {
    return "--n 为选出的号码个数 " + std::to_string(low) + " 至 " + std::to_string(high);
}
inline constexpr const char* kWheelSeconds = "--seconds 为搜索秒数 0 至 3600";
inline constexpr const char* kWheelSeed = "--seed 为非负整数";
inline std::string WheelHeadline(const std::string& guarantee, int k, int n, int rows) {
    return guarantee + "（每注 " + std::to_string(k) + " 个，" + std::to_string(n) + " 个号码）：" +
           std::to_string(rows) + " 注";
}
// Compares nothing itself; `reached` alone decides whether the suffix is added.
inline std::string WheelBound(std::int64_t bound, std::string_view name, bool reached) {
    return "下界 " + std::to_string(bound) + "（" + std::string(name) + "）" + (reached ? "，已达下界" : "");
}
inline std::string WheelSearched(double seconds, std::int64_t steps) {
    char text[96];
    // The cast makes the argument match %lld where std::int64_t is long.
    std::snprintf(text, sizeof text, "搜索 %.1f 秒（%lld 步）", seconds, static_cast<long long>(steps));
    return text;
}
inline constexpr const char* kWheelNotSearched = "未搜索";
inline std::string WheelProved(std::int64_t total, int p) {
    return "已穷举验证：" + std::to_string(total) + " 个 " + std::to_string(p) + " 码组合全部满足";
}
inline std::string WheelShippedUsed() { return "沿用内置的旋转矩阵"; }
inline std::string WheelSavedUsed(const std::string& path) { return "沿用已保存的旋转矩阵：" + path; }
inline std::string WheelSaved(const std::string& path) { return "已保存：" + path; }
inline constexpr const char* kWheelNotSavedNoFolder = "找不到用户数据文件夹，未保存";
inline std::string WheelSaveFailed(const std::string& why) { return "保存失败：" + why; }
inline constexpr const char* kWheelCancelled = "搜索未得出旋转矩阵";
inline std::string WheelFileRefused(const std::string& file) { return file + " 不是旋转矩阵文件，没有检查："; }
inline std::string WheelMoreFaults(std::size_t more) { return "……另有 " + std::to_string(more) + " 处"; }
inline std::string WheelCheckRead(int rows, int k, bool numbers) {
    return "读入 " + std::to_string(rows) + " 注，每注 " + std::to_string(k) + " 个" + (numbers ? "号码" : "位置");
}
inline std::string WheelHolds(const std::string& guarantee, int n) {
    return guarantee + " 成立（" + std::to_string(n) + " 个号码）";
}
inline std::string WheelFails(const std::string& guarantee, int n) {
    return guarantee + " 不成立（" + std::to_string(n) + " 个号码）";
}
inline std::string WheelShare(std::int64_t satisfied, std::int64_t total, int p) {
    char share[32];
    // The division is done in double and a total of zero gives 0.00%. Two decimals can round up:
    // 99999 of 100000 shows 100.00%, and only the counts beside it reveal the gap.
    std::snprintf(share, sizeof share, "%.2f%%",
                  total > 0 ? 100.0 * static_cast<double>(satisfied) / static_cast<double>(total) : 0.0);
    return "满足的 " + std::to_string(p) + " 码组合：" + std::to_string(satisfied) + " / " + std::to_string(total) +
           "（" + share + "）";
}
// `count` is the full number of holes and `listed` how many the caller will show; with `listed` 0
// the sentence ends without the colon.
inline std::string WheelHoles(std::int64_t count, std::size_t listed) {
    return "漏洞（没有一注满足的组合）共 " + std::to_string(count) + " 个" +
           (listed > 0 ? "，前 " + std::to_string(listed) + " 个：" : "");
}

}  // namespace mirelk::cli::texts
