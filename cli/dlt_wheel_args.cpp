/*
 * Reads the wheel options of a 大乐透 reduction and applies the matching wheel to a compound.
 * ParseDltWheelArgs comes first; DltWheelReduction dereferences the guarantee, so it may be called
 * only once that is set.
 */
#include "cli/dlt_wheel_args.h"

#include "cli/wheel_commands.h"
#include "screening/dlt_wheel_reduction.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_tables.h"

namespace mirelk::cli {

namespace {

// Joins the offered guarantees with 、 and puts 或 before the last one, as in A、B 或 C.
std::string ChoicesText() {
    std::string text = "--guarantee 为";
    const auto offered = OfferedGuarantees(GameId::Dlt);
    for (std::size_t i = 0; i < offered.size(); ++i)
        text.append(i == 0                    ? " "
                    : i + 1 == offered.size() ? " 或 "
                                              : "、")
            .append(std::to_string(offered[i].p))
            .append("-")
            .append(std::to_string(offered[i].t));
    return text.append("（大乐透前区）");
}

}  // namespace

std::string ParseDltWheelArgs(const Args& args, DltWheelOptions& options) {
    if (const auto text = args.Value("guarantee")) {
        const auto g = ParseGuarantee(*text, DltShape::kFrontPicks);
        bool offered = false;
        // g is empty when the text does not parse; testing it first avoids dereferencing it, and
        // such text gets the same message as a guarantee not offered.
        for (const Guarantee& each : OfferedGuarantees(GameId::Dlt)) offered = offered || (g && each == *g);
        if (!offered) return ChoicesText();
        options.guarantee = g;
    }
    if (const auto text = args.Value("cover")) {
        if (!options.guarantee) return "--cover 需要 --guarantee";
        const auto cover = ParseIntArg(*text, 0, kCoverageRateCount - 1);
        if (!cover) return "--cover 为 0 至 5";
        options.cover = *cover;
    }
    return {};
}

std::optional<TicketStore> DltWheelReduction(const DltCompound& compound, const DltWheelOptions& options,
                                             std::string& error) {
    const Guarantee& g = *options.guarantee;
    const int n = DltWheelFrontCount(compound);
    // Must precede the lookup, so that a wheel saved by wheel generate can be found.
    OfferSavedWheel(GameId::Dlt, g, n);
    const WheelRows wheel = FindReductionWheel(g, n);
    if (wheel.rowCount == 0) {
        const WheelSizeRange sizes = ShippedSizes(g);
        error = "大乐透" + GuaranteeName(g) + "的旋转矩阵有前区 " + std::to_string(sizes.first) + " 至 " +
                std::to_string(sizes.last) + " 个号码的，选了 " + std::to_string(n) +
                " 个；其他个数用 wheel generate --game dlt 生成（生成后即可缩水）";
        return std::nullopt;
    }
    // With one back banker each back number completes one pair; otherwise any two form one, so 4
    // numbers give 4 * 3 / 2 = 6.
    const int pairs =
        compound.backBankerCount == 1 ? compound.backCount : compound.backCount * (compound.backCount - 1) / 2;
    // Sized for all rows of the wheel, before cover is applied, and for at least one pair.
    TicketStore list(wheel.rowCount * (pairs > 0 ? pairs : 1));
    ReduceDltWithRows(compound, wheel, RowsUsed(wheel.rowCount, options.cover), list);
    return list;
}

}  // namespace mirelk::cli
