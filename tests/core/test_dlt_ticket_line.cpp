// The 大乐透 ticket line: seven numbers through the tokenizer of the 双色球
// lines, five distinct front numbers 1..35 then two distinct back numbers
// 1..12, stored in the game_ticket layout, refused with the game's words.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/game_ticket.h"
#include "core/text_reader.h"

namespace mirelk {
namespace {

TEST(DltTicketLine, AcceptedLinesInEverySeparatorAndWideForm) {
    const FrontNumbers<DltShape> front = {1, 5, 12, 20, 35};
    const BackNumbers<DltShape> back = {3, 12};
    for (const std::string line : {"01 05 12 20 35|03 12", "1,5,12,20,35+3,12", "01-05-12-20-35:03 12 备注",
                                   "０１　０５，１２、２０　３５＋０３｜１２", "  01 05 12 20 35 03 12"}) {
        SCOPED_TRACE(line);
        const TicketRead read = ReadDltTicketLine(line);
        ASSERT_EQ(read.refusal, LineRefusal::None);
        EXPECT_EQ(FrontOf<DltShape>(read.ticket), front);
        EXPECT_EQ(BackOf<DltShape>(read.ticket), back);
        EXPECT_EQ(read.ticket, MakeTicket<DltShape>(front, back));
        EXPECT_EQ(read.redBits, (1ull << 1) | (1ull << 5) | (1ull << 12) | (1ull << 20) | (1ull << 35));
    }
    // Front numbers need not be ascending: they are kept as typed.
    EXPECT_EQ(FrontOf<DltShape>(ReadDltTicketLine("35 01 20 05 12|12 03").ticket),
              (FrontNumbers<DltShape>{35, 1, 20, 5, 12}));
}

TEST(DltTicketLine, RefusalsInTheGamesWords) {
    struct Case {
        const char* line;
        LineRefusal refusal;
        const char* text;
    };
    const Case cases[] = {
        {"01 02 03 04 05|06", LineRefusal::TooFewNumbers, "号码不足7个"},
        {"", LineRefusal::TooFewNumbers, "号码不足7个"},
        {"01 02 03 04 36|06 07", LineRefusal::RedOutOfRange, "前区号码超出1-35"},
        {"00 02 03 04 05|06 07", LineRefusal::RedOutOfRange, "前区号码超出1-35"},
        {"01 02 03 04 02|06 07", LineRefusal::RepeatedRed, "前区号码重复"},
        {"01 02 03 04 05|13 07", LineRefusal::BlueOutOfRange, "后区号码超出1-12"},
        {"01 02 03 04 05|06 00", LineRefusal::BlueOutOfRange, "后区号码超出1-12"},
        {"01 02 03 04 05|06 06", LineRefusal::RepeatedBack, "后区号码重复"},
        {"01 02 x3 04 05|06 07", LineRefusal::UnknownCharacter, "含有无法识别的字符"},
        {"01 02 03 04 05|06 x", LineRefusal::UnknownCharacter, "含有无法识别的字符"},
        // A 双色球 line is no 大乐透 ticket: its sixth number repeats nothing but
        // its back numbers 33 and 07 leave the back pool.
        {"01 02 03 04 05 33|07", LineRefusal::BlueOutOfRange, "后区号码超出1-12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const LineRefusal refusal = ReadDltTicketLine(c.line).refusal;
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(LineRefusalText(refusal, GameId::Dlt), c.text);
    }
    // 双色球's words are unchanged, with or without the game named.
    EXPECT_EQ(LineRefusalText(LineRefusal::RedOutOfRange, GameId::Ssq), "红球号码超出1-33");
    EXPECT_EQ(LineRefusalText(LineRefusal::BlueOutOfRange), "蓝球号码超出1-16");
    // A 双色球 ticket whose last two numbers are equal is no 大乐透 one.
    EXPECT_EQ(ReadTicketLine("01 02 03 04 05|06 06").refusal, LineRefusal::None);
}

// Lines of the written form are read sixteen bytes at a time: the same tickets
// and refusals as the general reader gives the line with a space after it.
TEST(DltTicketLine, WrittenFormReadsAsTheGeneralReader) {
    std::mt19937 random(5);
    const char separators[] = " -,+:|x";
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        for (int i = 0; i < 7; ++i) {
            const auto value = static_cast<unsigned>(i < 5 ? random() % 38 : random() % 15);
            line += static_cast<char>('0' + value / 10);
            line += static_cast<char>('0' + value % 10);
            if (i < 6) line += separators[random() % (n % 50 == 0 ? 7 : 6)];
        }
        ASSERT_EQ(line.size(), 20u);
        SCOPED_TRACE(line);
        const TicketRead fast = ReadDltTicketLine(line);
        const TicketRead general = ReadDltTicketLine(line + " ");
        ASSERT_EQ(fast.refusal, general.refusal);
        if (fast.accepted()) {
            EXPECT_EQ(fast.ticket, general.ticket);
            EXPECT_EQ(fast.redBits, general.redBits);
        }
    }
}

}  // namespace
}  // namespace mirelk
