// 大乐透 score tables and scoring runs: the tables count the game's own
// condition values (front and back), every front set of the game has a bin in
// every front table, and a run over typed lines gives each line the total its
// ticket scores on its own, to the last bit, on one thread or several.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "core/decimal_text.h"
#include "core/game_ticket.h"
#include "core/text_reader.h"
#include "scoring/dlt_scoring_run.h"
#include "scoring/score_text.h"

namespace mirelk {
namespace {

constexpr int kSum = Index(ConditionKind::Sum);
constexpr int kZoneRatio = Index(ConditionKind::ZoneRatio);
constexpr int kBackSum = kDltScoredFrontCount + Index(BackConditionKind::BackSum);
constexpr int kBackSpan = kDltScoredFrontCount + Index(BackConditionKind::BackSpan);

DrawHistory DltHistoryOf(std::string_view text) {
    DrawHistory history(Dlt);
    EXPECT_EQ(history.LoadText(text).malformedLine, 0);
    return history;
}

DrawHistory RealDltHistory() {
    DrawHistory history(Dlt);
    const auto report = history.LoadFile(MIRELK_TEST_DATA_DIR "/dlt-his.xml");
    EXPECT_TRUE(report.Whole());
    EXPECT_GT(history.Count(), 2900);
    return history;
}

Ticket TicketOfLine(std::string_view line) {
    const TicketRead read = ReadDltTicketLine(line);
    EXPECT_TRUE(read.accepted()) << line;
    return read.ticket;
}

TEST(DltScoreTables, CountTheGamesFrontAndBackValues) {
    // Sums 15, 71, 71; zone codes 500, 221, 221; back sums 3, 3, 15; back spans 1, 1, 9.
    const DltScoreTables tables = BuildDltScoreTables(
        DltHistoryOf("07001:01 02 03 04 05|01 02\r\n07002:04 05 13 21 28|01 02\r\n07003:04 05 13 21 28|03 12\r\n"));
    EXPECT_EQ(DltSubScore(tables, kSum, 71), 100.0);
    EXPECT_EQ(DltSubScore(tables, kSum, 15), 50.0);
    EXPECT_EQ(DltSubScore(tables, kSum, 16), 0.0);
    // Zone codes of five numbers over the zones 01-12, 13-24, 25-35.
    EXPECT_EQ(DltSubScore(tables, kZoneRatio, 221), 100.0);
    EXPECT_EQ(DltSubScore(tables, kZoneRatio, 500), 50.0);
    EXPECT_EQ(DltSubScore(tables, kZoneRatio, 600), 0.0);  // a 双色球 code, none here
    EXPECT_EQ(DltSubScore(tables, kBackSum, 3), 100.0);
    EXPECT_EQ(DltSubScore(tables, kBackSum, 15), 50.0);
    EXPECT_EQ(DltSubScore(tables, kBackSpan, 9), 50.0);
    EXPECT_EQ(DltScoreTitle(kBackSum), "后区和值得分");
    EXPECT_EQ(DltScoreTitle(kSum), "和值得分");

    // The draw that is the mode of every condition scores 100 everywhere.
    const DltTicketScore best = ScoreDltTicket(tables, TicketOfLine("28 21 13 05 04|02 01"));
    for (double s : best.subScores) EXPECT_EQ(s, 100.0);
    EXPECT_EQ(FormatTotal(best.total), "103.62");
    EXPECT_EQ(best.values[kZoneRatio], 221);
    // A back pair never drawn scores 0 on its back sum, and so 0 in all.
    const DltTicketScore unseen = ScoreDltTicket(tables, TicketOfLine("04 05 13 21 28|11 12"));
    EXPECT_EQ(unseen.subScores[kBackSum], 0.0);
    EXPECT_EQ(unseen.total, 0.0);
    // An empty history gives zero tables.
    EXPECT_EQ(ScoreDltTicket(BuildDltScoreTables(DrawHistory(Dlt)), TicketOfLine("01 02 03 04 05|01 02")).total, 0.0);
}

TEST(DltScoreTables, TotalsOnTheScaleOfTheSsqTotal) {
    // 5 ln(1 + s^24 / 10^39): the same top as the 双色球 total, lower below it
    // (the 双色球 total of twenty 50s is 34.31).
    for (const auto& [sub, total] : {std::pair{50.0, "20.52"}, {80.0, "76.84"}, {100.0, "103.62"}}) {
        DltSubScores s{};
        s.fill(sub);
        EXPECT_EQ(FormatTotal(DltTotalOfSubScores(s)), total) << sub;
    }
    DltSubScores s{};
    s.fill(100.0);
    s[kBackSpan] = 0.0;
    EXPECT_EQ(DltTotalOfSubScores(s), 0.0);
}

// Every front set of the game: each of its twenty values falls in its table,
// so no ticket scores 0 for lack of a bin.
TEST(DltScoreTables, EveryFrontSetHasABinInEveryTable) {
    const DltScoreTables tables = BuildDltScoreTables(DrawHistory(Dlt));
    for (const ScoreTable& table : tables.tables) EXPECT_LE(table.binCount, kMaxScoreBins);
    std::array<std::int8_t, 5> f{};
    long sets = 0;
    for (f[0] = 1; f[0] <= 31; ++f[0])
        for (f[1] = static_cast<std::int8_t>(f[0] + 1); f[1] <= 32; ++f[1])
            for (f[2] = static_cast<std::int8_t>(f[1] + 1); f[2] <= 33; ++f[2])
                for (f[3] = static_cast<std::int8_t>(f[2] + 1); f[3] <= 34; ++f[3])
                    for (f[4] = static_cast<std::int8_t>(f[3] + 1); f[4] <= 35; ++f[4]) {
                        ++sets;
                        const DltScoredValues values = DltScoredValuesOf(MakeTicket<DltShape>(f, {1, 2}));
                        for (int k = 0; k < kDltScoredFrontCount; ++k) {
                            const ScoreTable& table = tables.tables[static_cast<size_t>(k)];
                            const int bin = k == kZoneRatio ? ZoneRatioIndexOf<DltShape>(values[k]) : values[k];
                            ASSERT_GE(bin - table.first, 0) << k;
                            ASSERT_LT(bin - table.first, table.binCount) << k;
                        }
                    }
    EXPECT_EQ(sets, 324632);
}

TEST(DltScoringRun, RowsOfTypedLines) {
    const DrawHistory history = RealDltHistory();
    const std::string input =
        "01 05 12 20 28|03 09\r\n"
        "28,20,12,05,01+09,03\n"
        "\n"
        "０１ ０５ １２ ２０ ２８＋０３ ０９\n"
        "01 05 12 20 28 33|07\n"  // a sixth front number: no 大乐透 ticket
        "01 02 03 04 05|07 07\n";
    const DltScoringRun run = RunDltScoring(history, input);
    ASSERT_EQ(run.RowCount(), 5);
    const DltTicketScore expected = ScoreDltTicket(run.tables, TicketOfLine("01 05 12 20 28|03 09"));
    EXPECT_GT(expected.total, 0.0);
    for (int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(run.rows[static_cast<size_t>(row)].valid);
        EXPECT_EQ(run.rows[static_cast<size_t>(row)].total, expected.total);
        EXPECT_EQ(run.CellText(row, 2), FormatTotal(expected.total));
        EXPECT_EQ(run.ScoreOf(row).subScores, expected.subScores);
    }
    EXPECT_EQ(run.LineText(1), "28,20,12,05,01+09,03");
    EXPECT_EQ(run.rows[2].lineNumber, 4u);
    EXPECT_EQ(run.CellText(3, 2), "输入错误");
    EXPECT_EQ(run.CellText(3, 3), "");
    EXPECT_EQ(run.RefusalOf(4), LineRefusal::RepeatedBack);
    // Zone code 3-1-1 with three digits, the back sum plain.
    EXPECT_EQ(run.CellText(0, 3 + kZoneRatio),
              FormatSubScore(ConditionKind::ZoneRatio, expected.subScores[kZoneRatio], 311));
    EXPECT_EQ(run.CellText(0, 3 + kBackSum), Fixed2(expected.subScores[kBackSum]) + "(12)");
    // A row's text is its cells, tab-separated.
    for (int row = 0; row < run.RowCount(); ++row) {
        std::string cells;
        for (int c = 0; c < kDltScoringColumnCount; ++c) cells.append(c ? "\t" : "").append(run.CellText(row, c));
        EXPECT_EQ(run.RowText(row), cells) << row;
    }
    EXPECT_EQ(DltScoringColumnTitle(3 + kBackSum), "后区和值得分");
    EXPECT_EQ(DltScoringColumnTitle(kDltScoringColumnCount), "");
}

// Many random lines over several threads: each row as its ticket scores alone.
TEST(DltScoringRun, EveryRowOfABigRunIsItsTicketsScore) {
    const DrawHistory history = RealDltHistory();
    std::mt19937 random(38);
    std::string input;
    std::vector<std::string> lines;
    for (int i = 0; i < 60000; ++i) {
        std::vector<int> front(35);
        std::iota(front.begin(), front.end(), 1);
        std::shuffle(front.begin(), front.end(), random);
        std::vector<int> back(12);
        std::iota(back.begin(), back.end(), 1);
        std::shuffle(back.begin(), back.end(), random);
        std::string line;
        for (int j = 0; j < 5; ++j) line += std::to_string(front[static_cast<size_t>(j)]) + (j < 4 ? " " : "|");
        line += std::to_string(back[0]) + (i % 2 ? "," : " ") + std::to_string(back[1]);
        if (i % 97 == 0) line = "1 2 3 4";
        input += line + "\n";
        lines.push_back(line);
    }
    RunControl control;
    control.threads = 4;
    const DltScoreTables tables = BuildDltScoreTables(history);
    const auto run = ScoreDltInputText(tables, input, control);
    ASSERT_TRUE(run);
    ASSERT_EQ(run->RowCount(), static_cast<int>(lines.size()));
    for (int r = 0; r < run->RowCount(); ++r) {
        const TicketRead read = ReadDltTicketLine(lines[static_cast<size_t>(r)]);
        ASSERT_EQ(run->rows[static_cast<size_t>(r)].valid, read.accepted()) << r;
        if (!read.accepted()) continue;
        ASSERT_EQ(run->rows[static_cast<size_t>(r)].total, ScoreDltTicket(tables, read.ticket).total) << r;
    }
}

}  // namespace
}  // namespace mirelk
