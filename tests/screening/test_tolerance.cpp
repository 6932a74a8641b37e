// The tolerant filter (容错): a ticket passes when at most k enabled conditions
// fail. Every path (the list passes, the engine's three filter commands, the
// scoring page's line filter, the funnel and the backtest) against a brute-force
// count of each ticket's failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>

#include "core/condition_backtest.h"
#include "engine_helpers.h"
#include "scoring/input_area.h"
#include "screening/backtest_texts.h"
#include "screening/screening_texts.h"
#include "screening/ticket_filter.h"
#include "settings/app_settings.h"

namespace mirelk {
namespace {

namespace texts = screening_texts;

// The enabled conditions a ticket's reds fail, in dialog order, by the calculators.
// Without a previous draw the previous-draw conditions cannot fail.
std::vector<int> Failures(const RedCombo& reds, const ConditionFilter& filter) {
    std::vector<int> failed;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& entry = filter.entries[static_cast<size_t>(k)];
        if (Info(KindAt(k)).needsPrevious && filter.previous == kNoPreviousDraw) continue;
        const int value = ComputeCondition(KindAt(k), reds, filter.previous);
        if (entry.enabled && (value < entry.lower || value > entry.upper)) failed.push_back(k);
    }
    return failed;
}

// Survivors and funnel by the definition: a ticket survives with at most k
// failures; a rejected one is counted against its (k+1)-th failure.
struct BruteForce {
    std::vector<Ticket> kept;
    FilterFunnel funnel;
};
BruteForce BruteForceFilter(const std::vector<Ticket>& tickets, const ConditionFilter& filter) {
    BruteForce out;
    out.funnel.sourceCount = static_cast<int>(tickets.size());
    out.funnel.tolerance = filter.tolerance;
    for (const Ticket& t : tickets) {
        const std::vector<int> failed = Failures(t.reds, filter);
        if (static_cast<int>(failed.size()) <= filter.tolerance) {
            out.kept.push_back(t);
        } else {
            ++out.funnel.removed[static_cast<size_t>(failed[static_cast<size_t>(filter.tolerance)])];
        }
    }
    out.funnel.keptCount = static_cast<int>(out.kept.size());
    return out;
}

void ExpectFunnel(const FilterFunnel& got, const FilterFunnel& want) {
    EXPECT_EQ(got.sourceCount, want.sourceCount);
    EXPECT_EQ(got.keptCount, want.keptCount);
    EXPECT_EQ(got.tolerance, want.tolerance);
    EXPECT_EQ(got.removed, want.removed);
    EXPECT_EQ(std::accumulate(got.removed.begin(), got.removed.end(), 0), got.sourceCount - got.keptCount);
}

// Half the conditions on, bounds around the middle of their lists, so that
// tickets fail anything from none to several conditions.
ConditionFilter RandomFilter(std::mt19937& rng, int tolerance) {
    ConditionFlags flags{};
    BoundPositions positions{};
    for (int k = 0; k < kConditionCount; ++k) {
        flags[static_cast<size_t>(k)] = rng() % 2 ? 1 : 0;
        const int size = BoundListSize(KindAt(k));
        const int lower = static_cast<int>(rng() % static_cast<unsigned>(size / 3 + 1));
        const int upper = std::max(lower, size - 1 - static_cast<int>(rng() % static_cast<unsigned>(size / 3 + 1)));
        positions[static_cast<size_t>(2 * k)] = lower;
        positions[static_cast<size_t>(2 * k + 1)] = upper;
    }
    return MakeConditionFilter(flags, positions, tolerance);
}

Ticket RandomTicket(std::mt19937& rng) {
    std::vector<int> reds(kRedMax);
    std::iota(reds.begin(), reds.end(), 1);
    std::shuffle(reds.begin(), reds.end(), rng);
    return test::MakeTicket({reds[0], reds[1], reds[2], reds[3], reds[4], reds[5]}, 1 + static_cast<int>(rng() % 16));
}

// The three list passes, with and without the funnel, on a periodic list that
// holds a ticket with a repeated red, for every tolerance; tolerance 0 is also
// checked against the run of a filter that never heard of a tolerance.
TEST(ToleranceListPasses, EveryPassAgainstTheBruteForceCount) {
    std::mt19937 rng(2412);
    const int period = 700, n = 2000;
    TicketStore source(n), out(n), funnelled(n), untouched(n);
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < period; ++i) source.data()[i] = RandomTicket(rng);
        source.data()[11] = test::MakeTicket({4, 4, 9, 17, 25, 31}, 1);
        for (int i = period; i < n; ++i) {
            source.data()[i] = source.data()[i % period];
            source.data()[i].blue = static_cast<std::int8_t>(1 + i / period);
        }
        source.set_length(n);
        const std::vector<Ticket> tickets = test::ToVector(source.tickets());
        const ConditionFilter base = RandomFilter(rng, 0);
        std::vector<int> keptBy(kMaxTolerance + 1);
        for (int tolerance = 0; tolerance <= kMaxTolerance; ++tolerance) {
            ConditionFilter filter = base;
            filter.tolerance = tolerance;
            const BruteForce want = BruteForceFilter(tickets, filter);
            keptBy[static_cast<size_t>(tolerance)] = want.funnel.keptCount;
            TicketListFilter listFilter(filter);
            for (int way = 0; way < 3; ++way) {
                SCOPED_TRACE(testing::Message() << "round " << round << " tolerance " << tolerance << " way " << way);
                const auto run = [&](TicketListFilter& f, TicketStore& to, FilterFunnel* funnel) {
                    if (way == 0) return f.Filter(source, to, funnel);
                    if (way == 1) return f.FilterPeriodic(source, period, to, funnel);
                    return f.FilterProduct(source, period, to, funnel);
                };
                FilterFunnel funnel;
                run(listFilter, out, nullptr);
                run(listFilter, funnelled, &funnel);
                EXPECT_EQ(test::ToVector(out.tickets()), want.kept);
                EXPECT_EQ(test::ToVector(funnelled.tickets()), want.kept);
                ExpectFunnel(funnel, want.funnel);
                if (tolerance == 0) {
                    ConditionFilter plain;
                    plain.entries = base.entries;
                    TicketListFilter today(plain);
                    run(today, untouched, nullptr);
                    EXPECT_EQ(test::ToVector(untouched.tickets()), test::ToVector(out.tickets()));
                }
            }
        }
        // Each step of tolerance lets more through, or the filter is too loose to tell.
        EXPECT_LE(keptBy[0], keptBy[1]);
        EXPECT_LE(keptBy[1], keptBy[2]);
        EXPECT_LT(keptBy[0], keptBy[3]) << "the filter should reject something a tolerance forgives";
    }
}

// The engine's three filter commands with a tolerance: survivors, label and
// funnel follow the brute-force count, and the funnel states the tolerance.
TEST(ToleranceEngine, FilterCommandsFollowTheBruteForceCount) {
    for (int tolerance = 0; tolerance <= kMaxTolerance; ++tolerance) {
        ScreeningEngine engine(static_cast<std::uint64_t>(tolerance));
        test::FilterSettings conditions;
        engine.SetKeepFunnel(true);
        engine.SetExpansionMode(static_cast<ExpansionMode>(tolerance % 3));
        test::BankReds(engine, {4});
        test::SelectRedRange(engine, 9, 20);
        test::SelectBlues(engine, {2, 9});
        engine.WaterChoiceClosed(WaterBox::First, 31);
        conditions.tolerance = tolerance;
        const ConditionFilter filter = conditions.Filter();
        ASSERT_EQ(filter.tolerance, tolerance);
        for (FilterSource source : {FilterSource::Expansion, FilterSource::Reduction, FilterSource::Water}) {
            SCOPED_TRACE(testing::Message() << "tolerance " << tolerance << " source " << int(source));
            const ScreeningOutcome outcome = engine.FilterCommand(source, conditions.Filter());
            ASSERT_FALSE(outcome.status);
            const TicketStore& from = source == FilterSource::Expansion   ? engine.lists().expansion
                                      : source == FilterSource::Reduction ? engine.lists().reduction
                                                                          : engine.lists().water;
            const BruteForce want = BruteForceFilter(test::ToVector(from.tickets()), filter);
            EXPECT_EQ(test::ToVector(engine.lists().filtered.tickets()), want.kept);
            EXPECT_EQ(outcome.filterLabel, texts::FilterLabel(want.funnel.keptCount, from.length()));
            ASSERT_TRUE(engine.funnel());
            ExpectFunnel(*engine.funnel(), want.funnel);
        }
    }
}

TEST(ToleranceEngine, ClampedAndTakenFromTheSettings) {
    mirelk::FilterSettings settings = mirelk::FilterSettings::Defaults(GameId::Ssq);
    settings.tolerance = 2;
    EXPECT_EQ(FilterOfSettings(settings).tolerance, 2);
    settings.tolerance = 99;  // as a hand-edited file may hold it
    EXPECT_EQ(FilterOfSettings(settings).tolerance, kMaxTolerance);
    settings.tolerance = -4;
    EXPECT_EQ(FilterOfSettings(settings).tolerance, 0);
    EXPECT_EQ(MakeConditionFilter({}, {}, 99).tolerance, kMaxTolerance);
    EXPECT_EQ(MakeConditionFilter({}, {}, -4).tolerance, 0);
    EXPECT_EQ(DefaultConditionFilter(7).tolerance, kMaxTolerance);
}

// The scoring page's filter of typed lines: PassesFilter with the tolerance.
TEST(ToleranceLines, ScoringFilterKeepsLinesWithAtMostKFailures) {
    std::mt19937 rng(99);
    std::vector<Ticket> tickets;
    std::string text;
    for (int i = 0; i < 400; ++i) {
        tickets.push_back(RandomTicket(rng));
        text += FormatTicket(tickets.back(), Separators{}) + "\r\n";
    }
    for (int tolerance = 0; tolerance <= kMaxTolerance; ++tolerance) {
        const ConditionFilter filter = RandomFilter(rng, tolerance);
        std::string wantText;
        int wantCount = 0;
        for (const Ticket& t : tickets) {
            const auto failed = Failures(t.reds, filter);
            EXPECT_EQ(PassesFilter(filter, t.reds), static_cast<int>(failed.size()) <= tolerance);
            EXPECT_EQ(FailedConditions(filter, ComputeAllConditions(t.reds)), static_cast<int>(failed.size()));
            if (static_cast<int>(failed.size()) <= tolerance) {
                wantText += FormatTicket(t, Separators{}) + "\r\n";
                ++wantCount;
            }
        }
        const InputUpdate update = FilterLines(text, filter);
        EXPECT_EQ(update.text, wantText) << tolerance;
        EXPECT_EQ(update.lineCount, wantCount) << tolerance;
    }
}

// The backtest over the real history: passedAll and each condition's marginal
// rejects against a brute-force count, for every tolerance.
TEST(ToleranceBacktest, RealDrawsAgainstTheBruteForceCount) {
    DrawHistory history;
    ASSERT_TRUE(history.LoadFile(std::string(MIRELK_TEST_DATA_DIR) + "/ssq-history.txt").ok);
    history.Append("bad", "01 01 02 03 04 05+07");  // breaks the line rule: left out
    std::mt19937 rng(5);
    for (int round = 0; round < 4; ++round) {
        const ConditionFilter base = RandomFilter(rng, 0);
        for (int tolerance = 0; tolerance <= kMaxTolerance; ++tolerance) {
            ConditionFilter filter = base;
            filter.tolerance = tolerance;
            const ConditionBacktest got = RunConditionBacktest(filter, history, 1000);
            SCOPED_TRACE(testing::Message() << "round " << round << " tolerance " << tolerance);
            EXPECT_EQ(got.judged, 999);
            EXPECT_EQ(got.skipped, 1);
            int passed = 0;
            std::array<int, kConditionCount> marginal{};
            for (int d = history.Count() - 1000; d < history.Count(); ++d) {
                const auto draw = history.DrawAt(d);
                if (!draw) continue;
                // The previous-draw conditions compare with the draw before.
                ConditionFilter atDraw = filter;
                const auto before = history.DrawAt(d - 1);
                atDraw.previous = before ? PreviousRedsOf(before->reds) : kNoPreviousDraw;
                const auto failed = Failures(draw->reds, atDraw);
                const int count = static_cast<int>(failed.size());
                if (count <= tolerance) ++passed;
                for (int k = 0; k < kConditionCount; ++k) {
                    const auto& entry = filter.entries[static_cast<size_t>(k)];
                    if (Info(KindAt(k)).needsPrevious && !before) continue;
                    const int value = ComputeCondition(KindAt(k), draw->reds, atDraw.previous);
                    const bool outside = value < entry.lower || value > entry.upper;
                    // Enabled: failing it turns a pass into a rejection; disabled:
                    // switching it on would do so.
                    if (outside && (entry.enabled ? count == tolerance + 1 : count == tolerance))
                        ++marginal[static_cast<size_t>(k)];
                }
            }
            EXPECT_EQ(got.passedAll, passed);
            for (int k = 0; k < kConditionCount; ++k)
                EXPECT_EQ(got.conditions[static_cast<size_t>(k)].marginalRejects, marginal[static_cast<size_t>(k)])
                    << k;
        }
    }
}

TEST(ToleranceTexts, FunnelAndBacktestStateTheTolerance) {
    FilterFunnel funnel;
    funnel.removed[static_cast<size_t>(Index(ConditionKind::Sum))] = 1200;
    EXPECT_EQ(texts::FunnelLines(funnel), std::vector<std::string>{"号码和值: 剔除 1,200 注"});
    funnel.tolerance = 1;
    EXPECT_EQ(texts::FunnelLines(funnel),
              (std::vector<std::string>{"容错 1：至多 1 个条件不符，剔除的注计入其第 2 个不符的条件",
                                        "号码和值: 剔除 1,200 注"}));

    DrawHistory history;
    history.Append("1", "01 02 03 04 05 06|01");  // odd 3, sum 21
    history.Append("2", "01 03 05 07 09 11|02");  // odd 6, sum 36
    ConditionFilter filter;
    filter[ConditionKind::OddCount] = {true, 3, 3};
    filter[ConditionKind::Sum] = {true, 30, 150};
    EXPECT_EQ(texts::BacktestFilterTip(RunConditionBacktest(filter, history, 2)),
              "近2期开奖号码中有 0 期 (0.0%) 能通过当前全部条件");
    filter.tolerance = 1;
    EXPECT_EQ(texts::BacktestFilterTip(RunConditionBacktest(filter, history, 2)),
              "近2期开奖号码中有 2 期 (100.0%) 能通过当前全部条件（容错 1：至多 1 个条件不符）");
    // A row's margin with a tolerance k counts the draws failing exactly k
    // other items, and says so.
    EXPECT_EQ(texts::BacktestConditionTip(RunConditionBacktest(filter, history, 2), ConditionKind::OddCount),
              "近2期: 单独通过 1 期 (50.0%)；其余条件恰有 1 个不符时被它排除 0 期");
    // The filter label's tooltip: the header is for the tolerance shown now, the
    // funnel lines for the run that made the list, which may have had another.
    funnel.tolerance = 0;
    EXPECT_EQ(texts::FilterLabelTip(RunConditionBacktest(filter, history, 2), &funnel),
              "近2期开奖号码中有 2 期 (100.0%) 能通过当前全部条件（容错 1：至多 1 个条件不符）\n"
              "上次过滤（容错 0）剔除：\n号码和值: 剔除 1,200 注");
    funnel.tolerance = 1;
    filter.tolerance = 0;
    EXPECT_EQ(texts::FilterLabelTip(RunConditionBacktest(filter, history, 2), &funnel),
              "近2期开奖号码中有 0 期 (0.0%) 能通过当前全部条件\n上次过滤剔除：\n"
              "容错 1：至多 1 个条件不符，剔除的注计入其第 2 个不符的条件\n号码和值: 剔除 1,200 注");
}

}  // namespace
}  // namespace mirelk
