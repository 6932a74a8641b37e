#include "replay/replay.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "core/text.h"
#include "replay/replay_texts.h"

namespace mirelk {
namespace {

// A line that cannot be used records a failure and yields a default ticket, so the caller's setup
// carries on without dereferencing an empty optional.
ReplayTicket TicketOf(std::string_view line) {
    const auto ticket = ParseTicketLine(line);
    EXPECT_TRUE(ticket) << line;
    const auto replay = ticket ? ToReplayTicket(*ticket) : std::nullopt;
    return replay.value_or(ReplayTicket{});
}

void ExpectSameCounts(const ReplayResult& fast, const ReplayResult& plain, const std::string& what) {
    // The sizes must agree first, because the loop indexes both lists with the same position.
    ASSERT_EQ(fast.perDraw.size(), plain.perDraw.size()) << what;
    for (size_t d = 0; d < fast.perDraw.size(); ++d)
        ASSERT_EQ(fast.perDraw[d].hits, plain.perDraw[d].hits) << what << ", draw " << d;
    EXPECT_EQ(fast.hits, plain.hits) << what;
    EXPECT_EQ(fast.winnings, plain.winnings) << what;
    EXPECT_EQ(fast.bestDraw, plain.bestDraw) << what;
}

// Three draws, the middle one added by hand with a repeated red (it breaks the
// line rule), and seven tickets that hit each prize class exactly once over the
// other two.
class HandMadeHistory : public ::testing::Test {
protected:
    void SetUp() override {
        history_.Append("2020001", "01 02 03 04 05 06+07");
        history_.Append("2020002", "01 01 02 03 04 05+07");
        history_.Append("2020003", "20 21 22 23 24 25+16");
        for (const char* line : {"01 02 03 04 05 06+07",   // draw 1: 6 + blue, first
                                 "01 02 03 04 05 10+07",   // draw 1: 5 + blue, third
                                 "01 02 03 04 10 11+08",   // draw 1: 4, fifth
                                 "20 21 22 23 24 25+15",   // draw 3: 6, second
                                 "20 21 22 23 24 30+15",   // draw 3: 5, fourth
                                 "26 27 28 29 30 31+16",   // draw 3: 0 + blue, sixth
                                 "01 02 03 20 21 22+09"})  // 3 reds in both: nothing
            tickets_.push_back(TicketOf(line));
    }
    DrawHistory history_;
    std::vector<ReplayTicket> tickets_;
};

TEST_F(HandMadeHistory, EveryClassOnceWithTheFixedAmountsAndTheBadDrawLeftOut) {
    // A window of 100 is cut to the three entries there are; one of them is skipped, which leaves
    // two draws.
    ReplayInput input = MakeReplayInput(tickets_, history_, 100);
    EXPECT_EQ(input.window, 3);
    EXPECT_EQ(input.skippedDraws, 1);
    ASSERT_EQ(input.draws.size(), 2u);
    EXPECT_EQ(input.draws[0].issue, "2020001");
    EXPECT_EQ(input.draws[1].issue, "2020003");
    for (int threads : {1, 2}) {
        input.threads = threads;
        const ReplayResult r = Replay(input);
        SCOPED_TRACE(threads);
        EXPECT_FALSE(r.cancelled);
        EXPECT_EQ(r.tickets, 7);
        EXPECT_EQ(r.skippedDraws, 1);
        // Index 0 stays 0: of the 14 ticket-draw pairs 6 win, and the 8 that win nothing are not
        // counted here.
        EXPECT_EQ(r.hits, (ClassCounts{0, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(r.prizeTotal, (ClassCounts{0, 5000000, 200000, 3000, 200, 10, 5}));
        EXPECT_EQ(r.perDraw[0].hits, (ClassCounts{0, 1, 0, 1, 0, 1, 0}));
        EXPECT_EQ(r.perDraw[1].hits, (ClassCounts{0, 0, 1, 0, 1, 0, 1}));
        EXPECT_EQ(r.perDraw[0].issue, "2020001");
        EXPECT_EQ(r.perDraw[1].issue, "2020003");
        // First, third and fifth prize: 5,000,000 + 3,000 + 10. The other draw gives 200,000 + 200
        // + 5.
        EXPECT_EQ(r.perDraw[0].winnings, 5003010);
        EXPECT_EQ(r.perDraw[1].winnings, 200205);
        EXPECT_EQ(r.winnings, 5203215);
        // Seven tickets over two draws at 2 each, so 28. The skipped draw costs nothing.
        EXPECT_EQ(r.cost, 7 * 2 * 2);
        EXPECT_DOUBLE_EQ(r.returnPercent, 5203215 * 100.0 / 28);
        // An index into the draws that were replayed, not into the history.
        EXPECT_EQ(r.bestDraw, 0);
        ExpectSameCounts(r, ReplayOnePairAtATime(input), "hand-made");
    }
}

// Each draw is priced with the rules in force at its issue; the result names
// them and the classes priced at an estimate, on both paths.
TEST_F(HandMadeHistory, NamesTheRulesUsedAndTheEstimatedClasses) {
    const ReplayInput input = MakeReplayInput(tickets_, history_, 100);
    const PrizeRuleVersion* inForce = VersionAt(PrizeRulesOf(GameId::Ssq), "2020001");
    ASSERT_NE(inForce, nullptr);
    for (const ReplayResult& r : {Replay(input), ReplayOnePairAtATime(input)}) {
        EXPECT_EQ(r.rules, (std::vector<const PrizeRuleVersion*>{inForce}));
        for (const ReplayDrawFigures& draw : r.perDraw) EXPECT_EQ(draw.rules, inForce) << draw.issue;
        EXPECT_EQ(r.estimated, (std::array<bool, kPrizeLevelCount + 1>{false, true, true, false, false, false, false}));
        EXPECT_EQ(replay_texts::RulesText(r), "奖级规则：双色球 2003001 起");
        EXPECT_EQ(replay_texts::EstimatesText(r), "一等奖、二等奖的奖金按估算金额计入");
    }
    // No draw: no rules, nothing estimated.
    const ReplayResult none = Replay(MakeReplayInput(tickets_, history_, 0));
    EXPECT_TRUE(none.rules.empty());
    EXPECT_EQ(replay_texts::RulesText(none), "");
    EXPECT_EQ(replay_texts::EstimatesText(none), "");
}

TEST_F(HandMadeHistory, WindowTakesTheNewestEntriesAndCountsBadOnesApart) {
    struct Case {
        int window, draws, skipped;
        std::int64_t winnings;
    };
    // The window counts history entries before bad ones are removed: a window of 2 takes 2020003
    // and the skipped 2020002, so one draw remains. Zero and negative windows take nothing.
    for (const Case c :
         {Case{1, 1, 0, 200205}, Case{2, 1, 1, 200205}, Case{3, 2, 1, 5203215}, Case{0, 0, 0, 0}, Case{-5, 0, 0, 0}}) {
        const ReplayResult r = Replay(MakeReplayInput(tickets_, history_, c.window));
        SCOPED_TRACE(c.window);
        EXPECT_EQ(r.Draws(), c.draws);
        EXPECT_EQ(r.skippedDraws, c.skipped);
        EXPECT_EQ(r.winnings, c.winnings);
        EXPECT_EQ(r.cost, 7 * 2 * c.draws);
        // Without draws the cost is 0, so the return must be a plain 0 and not the result of a
        // division by zero.
        if (c.draws == 0) {
            EXPECT_EQ(r.bestDraw, -1);
            EXPECT_EQ(r.returnPercent, 0.0);
        }
    }
}

TEST_F(HandMadeHistory, BestDrawIsTheNewestAmongEqualWinnings) {
    DrawHistory twice;
    ASSERT_TRUE(twice.LoadText("1:01 02 03 04 05 06+07\n2:01 02 03 04 05 06+07\n3:20 21 22 23 24 25+01\n").ok);
    // Six reds with the wrong blue win second prize in the first two draws alike and nothing in
    // the third, so index 1 is the newer of two equals.
    const std::vector<ReplayTicket> one{TicketOf("01 02 03 04 05 06+08")};
    EXPECT_EQ(Replay(MakeReplayInput(one, twice, 3)).bestDraw, 1);
    // This ticket wins nothing in any draw, so there is no best draw to name.
    const std::vector<ReplayTicket> loser{TicketOf("10 11 12 13 14 15+08")};
    EXPECT_EQ(Replay(MakeReplayInput(loser, twice, 3)).bestDraw, -1);
}

TEST(PrizeClassWays, ExactCountsOfTheSeventeenMillionDraws) {
    // 1st: 1 in 17,721,088; the rest from C(6,k) C(27,6-k) with the blue's 1 or 15.
    EXPECT_EQ(kDrawOutcomes, 17'721'088);
    // The last three classes join several outcomes. Fourth prize is five reds without the blue
    // (162 * 15) or four with it (C(6,4) * C(27,2) = 15 * 351 = 5265). Sixth is the blue with
    // zero, one or two reds.
    const ClassCounts ways{0, 1, 15, 162, 162 * 15 + 5265, 5265 * 15 + 58500, 296010 + 6 * 80730 + 15 * 17550};
    std::int64_t winning = 0;
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        EXPECT_EQ(PrizeClassWays(level), ways[static_cast<size_t>(level)]) << level;
        winning += PrizeClassWays(level);
    }
    // What wins nothing: 3 reds without the blue, 0..2 reds without it.
    EXPECT_EQ(kDrawOutcomes - winning, (58500 + 296010 + 6 * 80730 + 15 * 17550) * 15);
    EXPECT_EQ(PrizeClassWays(0), 0);
    EXPECT_EQ(PrizeClassWays(7), 0);
}

// Every red set with blue 5, against sixteen draws of the same reds and blues
// 1..16: these pairs are each (red set, blue) outcome once, so the actual hits
// must equal the exact counts, and the expected figures must equal them too.
TEST(ReplayExpectation, AllOutcomesOnceGiveTheExactCounts) {
    std::vector<ReplayTicket> tickets;
    tickets.reserve(1'107'568);
    // Strictly rising numbers produce each set of six once, C(33,6) = 1,107,568 in all. The
    // shifted one must be 64 bits wide, since bit 33 does not fit in a 32-bit int.
    for (int a = 1; a <= kRedMax; ++a)
        for (int b = a + 1; b <= kRedMax; ++b)
            for (int c = b + 1; c <= kRedMax; ++c)
                for (int d = c + 1; d <= kRedMax; ++d)
                    for (int e = d + 1; e <= kRedMax; ++e)
                        for (int f = e + 1; f <= kRedMax; ++f)
                            tickets.push_back(
                                {(1ull << a) | (1ull << b) | (1ull << c) | (1ull << d) | (1ull << e) | (1ull << f), 5});
    ASSERT_EQ(tickets.size(), 1'107'568u);
    ReplayInput input;
    input.tickets = std::move(tickets);
    const std::uint64_t reds = (1ull << 3) | (1ull << 9) | (1ull << 14) | (1ull << 22) | (1ull << 27) | (1ull << 33);
    // Sixteen draws times 1,107,568 tickets give exactly the 17,721,088 possible outcomes.
    for (int blue = 1; blue <= kBlueMax; ++blue)
        input.draws.push_back({std::to_string(blue), reds, static_cast<std::int8_t>(blue)});
    input.window = kBlueMax;
    const ReplayResult r = Replay(input);
    EXPECT_EQ(r.Pairs(), kDrawOutcomes);
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        EXPECT_EQ(r.hits[static_cast<size_t>(level)], PrizeClassWays(level)) << level;
        // Expected hits are pairs times class ways over all outcomes; as the pairs equal the
        // outcomes here, the factor is 1 and the ways remain.
        EXPECT_DOUBLE_EQ(r.expected[static_cast<size_t>(level)], static_cast<double>(PrizeClassWays(level))) << level;
    }
    // The draw of blue 5 holds all first and third prizes; the others none.
    EXPECT_EQ(r.perDraw[4].hits[1], 1);
    // In the draw of blue 1 the ticket with all six reds has the wrong blue, so it takes second
    // prize instead.
    EXPECT_EQ(r.perDraw[0].hits[1], 0);
    EXPECT_EQ(r.bestDraw, 4);
}

TEST(ReplayExpectation, ScalesWithTicketDraws) {
    ReplayInput input;
    input.tickets.assign(1000, ReplayTicket{0b1111110, 1});
    // The draws hold 21 to 26 and the tickets 1 to 6, so nothing wins; the expected figures depend
    // on the number of pairs alone, 1000 * 3530 = 3,530,000.
    input.draws.assign(3530, ReplayDraw{"x", 0b1111110ull << 20, 2});
    const ReplayResult r = Replay(input);
    EXPECT_DOUBLE_EQ(r.expected[1], 3'530'000.0 / 17'721'088.0);
    EXPECT_DOUBLE_EQ(r.expected[6], 3'530'000.0 * 1'043'640 / 17'721'088.0);
    EXPECT_EQ(r.cost, 7'060'000);
}

// The bit-sliced count against the plain one on random sets: ticket counts on
// and off the 64-ticket words and the 4096-ticket chunks, tickets that break the
// rule (bits outside 1..33, blues outside 1..16, fewer or more reds), draws
// with too few reds, and one to three threads.
TEST(ReplayProperty, FastPathEqualsThePlainLoop) {
    // A fixed seed repeats the same sets on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261215);
    // Setting a bit that is already set does not raise the count, so the loop goes on until there
    // are that many different reds.
    const auto randomReds = [&](int count) {
        std::uint64_t m = 0;
        while (std::popcount(m) < count) m |= 1ull << (1 + random() % kRedMax);
        return m;
    };
    for (int ticketCount : {0, 1, 63, 64, 65, 4095, 4096, 4097, 9000}) {
        ReplayInput input;
        for (int i = 0; i < ticketCount; ++i) {
            ReplayTicket t{randomReds(6), static_cast<std::int8_t>(1 + random() % kBlueMax)};
            // Four values in forty spoil the ticket, about one in ten. Case 0 sets bits 0 and 40,
            // neither of which is a red number.
            switch (random() % 40) {
                case 0: t.reds |= 1ull << 40 | 1ull; break;
                case 1: t.blue = static_cast<std::int8_t>(random() % 2 ? 0 : 17); break;
                case 2: t.reds = randomReds(3); break;
                case 3: t.reds = randomReds(8); break;
                default: break;
            }
            input.tickets.push_back(t);
        }
        // Few reds per draw pool so that high classes occur in small sets too.
        const std::uint64_t pool = randomReds(9);
        for (int d = 0; d < 50; ++d) {
            std::uint64_t reds = 0;
            // Each tenth draw has only four reds. The others need six: odd ones draw from the
            // pool, even ones from all numbers, and a candidate outside the pool becomes zero and
            // is tried again.
            if (d % 10 == 9) {
                reds = randomReds(4);
            } else {
                while (std::popcount(reds) < 6) reds |= (d % 2 ? pool : ~0ull) & (1ull << (1 + random() % kRedMax));
            }
            input.draws.push_back({std::to_string(d), reds, static_cast<std::int8_t>(1 + random() % 4)});
        }
        // Tickets from the same pool, so the draws hit five and six reds.
        for (int i = 0; i < ticketCount / 4; ++i) {
            std::uint64_t reds = 0;
            while (std::popcount(reds) < 6) reds |= pool & (1ull << (1 + random() % kRedMax));
            // Overwrites random entries instead of appending, which keeps the ticket count at the
            // boundary being tested. For 0 or 1 tickets the loop does not run, so the modulo never
            // sees zero.
            input.tickets[static_cast<size_t>(random() % static_cast<std::uint64_t>(ticketCount))] = {
                reds, static_cast<std::int8_t>(1 + random() % 4)};
        }
        const ReplayResult plain = ReplayOnePairAtATime(input);
        for (int threads : {1, 2, 3}) {
            input.threads = threads;
            ExpectSameCounts(Replay(input), plain,
                             std::to_string(ticketCount) + " tickets, " + std::to_string(threads) + " threads");
        }
        // Guards against a comparison that never reaches six matched reds; smaller sets may miss
        // them by chance.
        if (ticketCount >= 4096) {
            EXPECT_GT(plain.hits[1] + plain.hits[2], 0) << "the set should reach the top classes";
        }
    }
}

TEST(ReplayProgressHooks, CountsEveryPairAndStopsWhenCancelled) {
    ReplayInput input;
    // Tickets and draws all hold reds 1 to 6 with blue 1, so each of the 20,000 * 100 pairs is a
    // first prize and the hits must equal the progress count.
    input.tickets.assign(20000, ReplayTicket{0b1111110, 1});
    input.draws.assign(100, ReplayDraw{"x", 0b1111110, 1});
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> cancel{false};
    const ReplayProgress progress{&cancel, &done};
    const ReplayResult whole = Replay(input, &progress);
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(done.load(), 2'000'000);
    EXPECT_EQ(whole.hits[1], 2'000'000);

    // The counter has to be cleared, since it still holds the first run's two million.
    done = 0;
    cancel = true;
    const ReplayResult stopped = Replay(input, &progress);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(done.load(), 0);
}

TEST(ReplayTicketsFromInput, LineRuleAndInputAreaLines) {
    const ReplayTickets read = ReplayTicketsOfText(
        "01 02 03 04 05 06+07\r\n\r\n"
        "33,32,31,30,29,28,16\r"
        "01 01 02 03 04 05+07\n"  // a repeated red
        "01 02 03 04 05 06+17\n"  // blue out of range
        "01 02 03 04 05 06\n");   // no blue
    // The blank line is neither a ticket nor a rejection, and the lone CR ends the second ticket's
    // line.
    ASSERT_EQ(read.tickets.size(), 2u);
    EXPECT_EQ(read.rejected, 3);
    EXPECT_EQ(read.tickets[0].reds, 0b1111110u);
    EXPECT_EQ(read.tickets[0].blue, 7);
    // Six ones shifted by 28 fill bits 28 to 33, the numbers of the second line, whatever order
    // they were typed in.
    EXPECT_EQ(read.tickets[1].reds, 0b111111ull << 28);
    EXPECT_EQ(read.tickets[1].blue, 16);

    // Only the first ticket passes, although its reds are unsorted; the others fail on a repeated
    // 5, a red of 34 and a blue of 0.
    const std::vector<Ticket> list{Ticket{{3, 1, 2, 6, 5, 4}, 9}, Ticket{{1, 2, 3, 4, 5, 5}, 9},
                                   Ticket{{1, 2, 3, 4, 5, 34}, 9}, Ticket{{1, 2, 3, 4, 5, 6}, 0}};
    const ReplayTickets fromList = ReplayTicketsOf(list);
    ASSERT_EQ(fromList.tickets.size(), 1u);
    EXPECT_EQ(fromList.tickets[0].reds, 0b1111110u);
    EXPECT_EQ(fromList.rejected, 3);
}

}  // namespace
}  // namespace mirelk
