// screen --game dlt: the 大乐透 compound, with bankers in both zones, printed
// one "01 02 03 04 05|06 07" line a ticket in the order of the expansion, the
// filter options that have a 大乐透 meaning, and the 双色球 options refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cli_run.h"
#include "core/game_ticket.h"
#include "screening/dlt_filter.h"
#include "screening/screening_texts.h"
#include "settings/app_settings.h"
#include "settings/dlt_filter_settings.h"
#include "settings/ini_document.h"
#include "settings/settings_keys.h"
#include "support/scratch_dir.h"

using mirelk::test::Cli;
using mirelk::test::CliRun;
using mirelk::test::Has;

namespace {
using Numbers = std::vector<int>;

// Every `picks`-set of `chosen` ∪ `bankers` holding every banker, ascending sets in ascending order.
std::vector<Numbers> Sets(Numbers chosen, const Numbers& bankers, int picks) {
    chosen.insert(chosen.end(), bankers.begin(), bankers.end());
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    std::vector<Numbers> sets;
    Numbers set;
    const std::function<void(size_t)> walk = [&](size_t from) {
        if (static_cast<int>(set.size()) == picks) {
            if (std::all_of(bankers.begin(), bankers.end(),
                            [&](int b) { return std::find(set.begin(), set.end(), b) != set.end(); }))
                sets.push_back(set);
            return;
        }
        for (size_t i = from; i < chosen.size(); ++i) {
            set.push_back(chosen[i]);
            walk(i + 1);
            set.pop_back();
        }
    };
    walk(0);
    return sets;
}

struct Ticket {
    Numbers front, back;
};

std::vector<Ticket> Compound(const Numbers& front, const Numbers& frontBankers, const Numbers& back,
                             const Numbers& backBankers) {
    std::vector<Ticket> tickets;
    for (const Numbers& f : Sets(front, frontBankers, 5))
        for (const Numbers& b : Sets(back, backBankers, 2)) tickets.push_back({f, b});
    return tickets;
}

std::string Line(const Ticket& t, char numberSep = ' ', char zoneSep = '|') {
    std::string line;
    char two[8];
    for (size_t i = 0; i < 7; ++i) {
        if (i > 0) line += i == 5 ? zoneSep : numberSep;
        std::snprintf(two, sizeof two, "%02d", i < 5 ? t.front[i] : t.back[i - 5]);
        line += two;
    }
    return line;
}

std::string Lines(const std::vector<Ticket>& tickets, char numberSep = ' ', char zoneSep = '|') {
    std::string text;
    for (const Ticket& t : tickets) text += Line(t, numberSep, zoneSep) + "\n";
    return text;
}

std::string Join(const Numbers& numbers) {
    std::string text;
    for (int n : numbers) {
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    return text;
}

std::vector<std::string> DltScreen(const Numbers& front, const Numbers& frontBankers, const Numbers& back,
                                   const Numbers& backBankers, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"screen", "--game", "dlt", "--front", Join(front), "--back", Join(back)};
    if (!frontBankers.empty()) args.insert(args.end(), {"--front-bankers", Join(frontBankers)});
    if (!backBankers.empty()) args.insert(args.end(), {"--back-bankers", Join(backBankers)});
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

int Sum(const Numbers& numbers) {
    int sum = 0;
    for (int n : numbers) sum += n;
    return sum;
}
}  // namespace

// Each compound prints every ticket the brute force lists, in its order, and
// the count and cost label of the 双色球 screen (2 元 a ticket).
TEST(CliDltScreen, CompoundsWithBankersPrintEveryTicketInOrder) {
    struct Case {
        const char* what;
        Numbers front, frontBankers, back, backBankers;
        std::vector<std::string> extra;
        char numberSep, zoneSep;
        int count;
    } const cases[] = {
        {"复式 6+3", {1, 2, 3, 4, 5, 6}, {}, {1, 2, 3}, {}, {}, ' ', '|', 18},
        // 3 is both chosen and a banker; 30 a banker only; 11 the back banker.
        {"胆拖 both zones", {1, 2, 3, 4, 5, 6, 7}, {3, 30}, {2, 5, 9}, {11}, {}, ' ', '|', 20 * 3},
        {"four front bankers", {10, 20}, {1, 2, 3, 4}, {11, 12}, {}, {}, ' ', '|', 2},
        {"the ends of both pools", {31, 32, 33, 34, 35}, {}, {1, 12}, {}, {}, ' ', '|', 1},
        {"separators", {1, 2, 3, 4, 5, 9}, {}, {6, 7}, {7}, {"--num-sep", "1", "--rb-sep", "2"}, ',', '+', 6},
        {"dash and space", {1, 2, 3, 4, 5}, {}, {6, 7}, {}, {"--num-sep", "2", "--rb-sep", "3"}, '-', ' ', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto expected = Compound(c.front, c.frontBankers, c.back, c.backBankers);
        ASSERT_EQ(static_cast<int>(expected.size()), c.count);
        const CliRun run = Cli(DltScreen(c.front, c.frontBankers, c.back, c.backBankers, c.extra));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Lines(expected, c.numberSep, c.zoneSep));
        EXPECT_EQ(run.err, mirelk::screening_texts::CountLabel(c.count) + "\n");
    }
    // The ticket lines of the 大乐透 form, checked once by eye.
    const CliRun one = Cli({"screen", "--game", "dlt", "--front", "1-5", "--back", "6,7"});
    EXPECT_EQ(one.out, "01 02 03 04 05|06 07\n");
    EXPECT_EQ(one.err, "共选择注数:1      资金:2\n");
}

// --allow on front and back conditions, in the 大乐透 domains (front sums from
// 15, below any 双色球 sum), with a tolerance: the tickets a direct reading of
// the conditions keeps, and the filter label beside the count.
TEST(CliDltScreen, AllowedSetsAndToleranceKeepWhatTheConditionsSay) {
    const Numbers front = {1, 2, 3, 4, 5, 6, 7, 8};
    const Numbers back = {1, 2, 3, 9, 10, 12};
    const auto all = Compound(front, {}, back, {});
    const auto odd = [](const Numbers& n) { return std::count_if(n.begin(), n.end(), [](int x) { return x % 2; }); };
    struct Case {
        std::vector<std::string> extra;
        std::function<bool(const Ticket&)> keeps;
    } const cases[] = {
        {{"--allow", "Sum=15-20"}, [](const Ticket& t) { return Sum(t.front) <= 20; }},
        {{"--allow", "BackSum=10-13,22"},
         [](const Ticket& t) { return (Sum(t.back) >= 10 && Sum(t.back) <= 13) || Sum(t.back) == 22; }},
        {{"--allow", "BackOddCount=0", "--allow", "OddCount=3"},
         [&](const Ticket& t) { return odd(t.back) == 0 && odd(t.front) == 3; }},
        {{"--allow", "BackOddCount=0", "--allow", "OddCount=3", "--tolerance", "1"},
         [&](const Ticket& t) { return (odd(t.back) == 0) + (odd(t.front) == 3) >= 1; }},
        // The spread 5-0-0 is the only 大乐透 zone code these fronts reach.
        {{"--allow", "ZoneRatio=500"}, [](const Ticket&) { return true; }},
        {{"--allow", "ZoneRatio=410-491"}, [](const Ticket&) { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra[1]);
        std::vector<Ticket> kept;
        std::copy_if(all.begin(), all.end(), std::back_inserter(kept), c.keeps);
        const CliRun run = Cli(DltScreen(front, {}, back, {}, c.extra));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Lines(kept));
        EXPECT_EQ(run.err, mirelk::screening_texts::CountLabel(static_cast<int>(all.size())) + "\n" +
                               mirelk::screening_texts::FilterLabel(static_cast<int>(kept.size()),
                                                                    static_cast<int>(all.size())) +
                               "\n");
    }
}

// --group: 定胆组 over the front numbers, alone, two together, with an allowed
// set and a tolerance; full-width forms read as ASCII. The funnel names a
// group «定胆组n» and counts it after the back conditions.
TEST(CliDltScreen, NumberGroupsHoldTheirShareOfTheFrontNumbers) {
    const Numbers front = {1, 2, 3, 4, 5, 6, 7, 8, 20, 30};
    const Numbers back = {1, 2, 3, 12};
    const auto all = Compound(front, {}, back, {});
    const auto held = [](const Ticket& t, const Numbers& group) {
        return static_cast<int>(std::count_if(t.front.begin(), t.front.end(), [&](int n) {
            return std::find(group.begin(), group.end(), n) != group.end();
        }));
    };
    const Numbers low = {1, 2, 3, 4}, high = {8, 20, 30};
    struct Case {
        std::vector<std::string> extra;
        std::function<bool(const Ticket&)> keeps;
    } const cases[] = {
        {{"--group", "1-4:2-3"}, [&](const Ticket& t) { return held(t, low) >= 2 && held(t, low) <= 3; }},
        {{"--group", "1-4:2-3", "--group", "8,20,30:0-1"},
         [&](const Ticket& t) { return held(t, low) >= 2 && held(t, low) <= 3 && held(t, high) <= 1; }},
        {{"--group", "１－４：２－３", "--group", "8,20,30:0-1", "--tolerance", "1"},
         [&](const Ticket& t) { return (held(t, low) >= 2 && held(t, low) <= 3) + (held(t, high) <= 1) >= 1; }},
        {{"--group", "8,20,30:0-1", "--allow", "BackSum=3-5"},
         [&](const Ticket& t) { return held(t, high) <= 1 && Sum(t.back) <= 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra[1] + " " + c.extra.back());
        std::vector<Ticket> kept;
        std::copy_if(all.begin(), all.end(), std::back_inserter(kept), c.keeps);
        ASSERT_FALSE(kept.empty());
        ASSERT_LT(kept.size(), all.size());
        const CliRun run = Cli(DltScreen(front, {}, back, {}, c.extra));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Lines(kept));
    }
    // A ticket failing the back sum and the group counts against the back sum,
    // the item before the groups.
    int byBackSum = 0, byGroup = 0;
    for (const Ticket& t : all) {
        if (Sum(t.back) > 5)
            ++byBackSum;
        else if (held(t, high) > 1)
            ++byGroup;
    }
    const CliRun funnel =
        Cli(DltScreen(front, {}, back, {}, {"--group", "8,20,30:0-1", "--allow", "BackSum=3-5", "--funnel"}));
    ASSERT_EQ(funnel.status, 0) << funnel.err;
    EXPECT_TRUE(Has(funnel.err, "后区和值: 剔除 " + std::to_string(byBackSum) + " 注")) << funnel.err;
    EXPECT_TRUE(Has(funnel.err, "定胆组1: 剔除 " + std::to_string(byGroup) + " 注")) << funnel.err;
}

// --funnel: each removed ticket counts against the first item it fails, the
// front conditions before the back ones, largest first, by the 大乐透 labels.
TEST(CliDltScreen, FunnelCountsEachRemovalOnce) {
    const Numbers front = {1, 2, 3, 4, 5, 6, 7, 8};
    const Numbers back = {1, 2, 3, 9, 10, 12};
    int byOdd = 0, byBackSum = 0, kept = 0;
    for (const Ticket& t : Compound(front, {}, back, {})) {
        const auto odd = std::count_if(t.front.begin(), t.front.end(), [](int n) { return n % 2 == 1; });
        if (odd != 3)
            ++byOdd;
        else if (Sum(t.back) < 10 || Sum(t.back) > 13)
            ++byBackSum;
        else
            ++kept;
    }
    ASSERT_GT(byOdd, byBackSum);
    ASSERT_GT(byBackSum, 0);
    const CliRun run =
        Cli(DltScreen(front, {}, back, {}, {"--allow", "BackSum=10-13", "--allow", "OddCount=3", "--funnel"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.err, "过滤后注数:" + std::to_string(kept) + "\r\n")) << run.err;
    EXPECT_TRUE(Has(run.err, "\n奇数个数: 剔除 " + std::to_string(byOdd) + " 注\n后区和值: 剔除 " +
                                 std::to_string(byBackSum) + " 注\n"))
        << run.err;
    const CliRun alone = Cli(DltScreen(front, {}, back, {}, {"--funnel"}));
    EXPECT_EQ(alone.status, 2);
    EXPECT_TRUE(Has(alone.err, "--funnel 需要 --filter default、--allow 或 --group")) << alone.err;
}

// The previous-draw conditions read --previous, or the newest draw of
// --history: RepeatCount=0-1 keeps the tickets sharing at most one front
// number with it; without either it cannot fail.
TEST(CliDltScreen, ThePreviousDrawOfTheOptionOrTheHistory) {
    const Numbers front = {1, 2, 3, 4, 5, 6, 7, 8};
    const Numbers back = {1, 2, 3};
    const Numbers previous = {1, 2, 10, 20, 30};
    const auto all = Compound(front, {}, back, {});
    std::vector<Ticket> kept;
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept), [&](const Ticket& t) {
        return std::count_if(t.front.begin(), t.front.end(), [&](int n) {
                   return std::find(previous.begin(), previous.end(), n) != previous.end();
               }) <= 1;
    });
    ASSERT_FALSE(kept.empty());
    ASSERT_LT(kept.size(), all.size());
    const std::vector<std::string> allow = {"--allow", "RepeatCount=0-1"};
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), allow.begin(), allow.end());
        return Cli(DltScreen(front, {}, back, {}, extra));
    };
    EXPECT_EQ(with({"--previous", "01 02 10 20 30|01 02"}).out, Lines(kept));
    mirelk::testing::ScratchDir dir;
    const std::string his =
        dir.Write("dlt.xml", "07001:01 02 03 04 05|01 02\r\n07002:01 02 10 20 30|01 02\r\n").string();
    const CliRun history = with({"--history", his});
    ASSERT_EQ(history.status, 0) << history.err;
    EXPECT_EQ(history.out, Lines(kept));
    EXPECT_EQ(with({}).out, Lines(all));
    // A 双色球 history is refused, naming the game it is of.
    const std::string ssq = dir.Write("his.xml", "2003001:10 11 12 13 26 28|11\r\n").string();
    const CliRun refused = with({"--history", ssq});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Has(refused.err, "看来是双色球的历史数据")) << refused.err;
    EXPECT_EQ(refused.out, "");
}

// --filter default: every condition at the 大乐透 default bounds, as the
// engine's 大乐透 filter judges each ticket of the compound on its own.
TEST(CliDltScreen, DefaultFilterIsTheDltDefaultBounds) {
    const Numbers front = {19, 26, 31, 34};
    const Numbers bankers = {2, 8, 13};
    const Numbers back = {3, 6, 9, 11};
    const auto all = Compound(front, bankers, back, {});
    for (int tolerance = 0; tolerance <= 1; ++tolerance) {
        SCOPED_TRACE(tolerance);
        const mirelk::DltTicketFilter judge(mirelk::DefaultDltFilter(tolerance));
        std::vector<Ticket> kept;
        std::copy_if(all.begin(), all.end(), std::back_inserter(kept), [&](const Ticket& t) {
            mirelk::FrontNumbers<mirelk::DltShape> f{};
            for (size_t i = 0; i < 5; ++i) f[i] = static_cast<std::int8_t>(t.front[i]);
            const auto ticket = mirelk::MakeTicket<mirelk::DltShape>(
                f, {static_cast<std::int8_t>(t.back[0]), static_cast<std::int8_t>(t.back[1])});
            // Rejections lists every enabled item failed; the tolerance forgives that many.
            return std::popcount(judge.Rejections(ticket)) <= tolerance;
        });
        const CliRun run =
            Cli(DltScreen(front, bankers, back, {}, {"--filter", "default", "--tolerance", std::to_string(tolerance)}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Lines(kept));
        EXPECT_TRUE(Has(run.err, "过滤后注数:" + std::to_string(kept.size()) + "\r\n")) << run.err;
        if (tolerance == 0) {
            EXPECT_FALSE(kept.empty());
            EXPECT_LT(kept.size(), all.size());
        }
    }
}

// --filter FILE: the 大乐透 filter a config file keeps in its section
// "GuoLvDlt" (as the window saves it), judged as the engine judges it; a file
// without the section, or one that is not there, is bad input and prints nothing.
TEST(CliDltScreen, AConfigFileFiltersWithItsOwnSection) {
    const Numbers front = {19, 26, 31, 34};
    const Numbers bankers = {2, 8, 13};
    const Numbers back = {3, 6, 9, 11};
    const auto all = Compound(front, bankers, back, {});
    mirelk::FilterSettings settings = mirelk::FilterSettings::Defaults(mirelk::GameId::Dlt);
    settings.tolerance = 1;
    settings.conditions[static_cast<size_t>(mirelk::BackItem(mirelk::BackConditionKind::BackSum))].allowed = "9-15";
    mirelk::IniDocument config("[GuoLv]\r\nRongCuo=3\r\n");  // 双色球's section is not read for 大乐透
    mirelk::WriteFilterKeys(settings, config);
    mirelk::testing::ScratchDir dir;
    const std::string file = dir.Write("config", config.Serialize()).string();

    const mirelk::DltTicketFilter judge(mirelk::DltFilterOfSettings(settings));
    std::vector<Ticket> kept;
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept), [&](const Ticket& t) {
        mirelk::FrontNumbers<mirelk::DltShape> f{};
        for (size_t i = 0; i < 5; ++i) f[i] = static_cast<std::int8_t>(t.front[i]);
        const auto ticket = mirelk::MakeTicket<mirelk::DltShape>(
            f, {static_cast<std::int8_t>(t.back[0]), static_cast<std::int8_t>(t.back[1])});
        return std::popcount(judge.Rejections(ticket)) <= 1;
    });
    const CliRun run = Cli(DltScreen(front, bankers, back, {}, {"--filter", file}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Lines(kept));
    EXPECT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), all.size());

    const std::string ssqOnly = dir.Write("ssq-config", "[GuoLv]\r\nRongCuo=1\r\n").string();
    for (const std::string& bad : {ssqOnly, dir.path().string() + "/missing"}) {
        const CliRun refused = Cli(DltScreen(front, bankers, back, {}, {"--filter", bad}));
        EXPECT_EQ(refused.status, 1) << refused.err;
        EXPECT_EQ(refused.out, "");
    }
    EXPECT_TRUE(Has(Cli(DltScreen(front, bankers, back, {}, {"--filter", ssqOnly})).err, "没有 [GuoLvDlt] 节"));
}

// Wrong usage: exit 2, a clear message, nothing printed; a compound too small
// for one ticket: exit 1.
TEST(CliDltScreen, WrongOptionsAreRefusedByName) {
    const std::vector<std::string> base = {"screen", "--game", "dlt", "--front", "1-6", "--back", "1-3"};
    struct Case {
        std::vector<std::string> extra;
        int status;
        const char* says;
    } const cases[] = {
        {{"--reds", "1-6"}, 2, "--reds 是双色球的选号选项；大乐透用 --front"},
        {{"--blues", "1"}, 2, "--blues 是双色球的选号选项"},
        {{"--bankers", "1"}, 2, "--bankers 是双色球的选号选项"},
        {{"--water", "7"}, 2, "--water 只用于双色球"},
        {{"--guarantee", "6-5"}, 2, "--guarantee 为 5-4、4-4、4-3 或 3-3（大乐透前区）"},
        {{"--cover", "1"}, 2, "--cover 需要 --guarantee"},
        {{"--group", "1,36:1-2"}, 2, "--group 1,36:1-2：无法理解“36”（1 至 35 的前区号码"},
        {{"--group", "1,2:1-6"}, 2, "MIN 与 MAX 在 0 至 5 之间"},
        {{"--group", "1:0-1", "--group", "2:0-1", "--group", "3:0-1", "--group", "4:0-1", "--group", "5:0-1", "--group",
          "6:0-1", "--group", "7:0-1"},
         2,
         "定胆组最多 6 个"},
        {{"--mode", "random"}, 2, "--mode 只用于双色球"},
        {{"--front", "1-5,36"}, 2, "--front 取 1 至 35"},
        {{"--back", "0,1"}, 2, "--back 取 1 至 12"},
        {{"--back", "12,13"}, 2, "--back 取 1 至 12"},
        {{"--front-bankers", "1-5"}, 2, "至多 4 个"},
        {{"--back-bankers", "1,2"}, 2, "后区胆码至多 1 个"},
        {{"--allow", "Nope=1"}, 2, "conditions --game dlt 所列的条件名，不是“Nope”"},
        {{"--allow", "Sum=10-14"}, 2, "“10-14”不是 Sum 的值或范围（15 至"},
        {{"--allow", "BackSum=2"}, 2, "不是 BackSum 的值或范围（3 至 23）"},
        {{"--allow", "ZoneRatio=600"}, 2, "不是大乐透的区间比"},
        {{"--tolerance", "1"}, 2, "--tolerance 需要 --filter default、--allow 或 --group"},
        {{"--filter", "default", "--tolerance", "4"}, 2, "--tolerance 为 0 至 3"},
        {{"--filter", "default", "--previous", "01 02 03 04 05 06|07"}, 2, "大乐透开奖号码"},
        {{"--front", "1-4"}, 1, "前区至少要 5 个号码"},
        {{"--back", "1"}, 1, "后区至少要 2 个号码"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra[0] + " " + c.extra.back());
        std::vector<std::string> args = base;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(Has(run.err, c.says)) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const CliRun missing = Cli({"screen", "--game", "dlt", "--front", "1-6"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(Has(missing.err, "缺少必需的选项 --front 与 --back")) << missing.err;
    // The 大乐透 options with the 双色球 game.
    for (const char* option : {"front", "front-bankers", "back", "back-bankers"}) {
        const CliRun ssq = Cli({"screen", "--reds", "1-7", "--blues", "1", std::string("--") + option, "1"});
        EXPECT_EQ(ssq.status, 2);
        EXPECT_TRUE(Has(ssq.err, std::string("--") + option + " 是大乐透的选号选项")) << ssq.err;
        EXPECT_EQ(ssq.out, "");
    }
}
