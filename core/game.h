#pragma once
// The games Mirelk knows, as data: the shape of a ticket, its price, the issue
// form, the zones and big/small line of the zone conditions, the history file
// and the names. Code above the hot loops is to read a GameDescription; a hot
// loop templated on the game takes a compile-time shape (SsqShape, DltShape)
// instead, so its pools and picks stay constants, with one switch on GameId at
// a command's boundary (WithGameShape).
//
// The prize rules of each game, by issue, are in prize/prize_rules.h
// (PrizeRulesOf(game.id)): they belong to the prize check, which this library
// does not depend on.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/ticket.h"

namespace mirelk {

enum class GameId : std::uint8_t { Ssq, Dlt };

// One zone of a ticket: the numbers are 1..pool, a ticket holds `picks`
// distinct ones of them.
struct NumberZone {
    int pool = 0;
    int picks = 0;
};

// Front numbers first..last (inclusive): one zone of the zone conditions.
struct NumberRange {
    int first = 0;
    int last = 0;

    constexpr bool Contains(int number) const { return number >= first && number <= last; }
};

// How a game writes its issues: `digits` digits, the last three the draw of the
// year and the ones before them the year (4 digits: 2003001; 2: 07001).
struct IssueForm {
    int digits = 0;

    constexpr int YearDigits() const { return digits - 3; }
};

struct GameDescription {
    GameId id{};
    std::string_view key;          // the command line's name: "ssq", "dlt"
    std::string_view englishName;  // in logs and docs
    std::string_view chineseName;  // what the player reads
    NumberZone front;              // 双色球: the reds
    NumberZone back;               // 双色球: the blue
    int ticketPrice = 0;           // yuan
    // Yuan a ticket costs with 追加, where the game has it.
    std::optional<int> additionalPrice;
    IssueForm issue;
    // The three zones of Zone1Count..Zone3Count and ZoneRatio, over the front numbers.
    std::array<NumberRange, 3> zones{};
    int frontBigFrom = 0;  // front numbers frontBigFrom..pool are big
    // Back numbers from here up are big, where the game has back-zone conditions.
    std::optional<int> backBigFrom;
    std::string_view historyFileName;  // in the data folder
};

// 双色球: 6 of 33 red + 1 of 16 blue, 2 元 a ticket, issues 2003001.
inline constexpr GameDescription Ssq{
    .id = GameId::Ssq,
    .key = "ssq",
    .englishName = "Two-colour ball",
    .chineseName = "双色球",
    .front = {33, 6},
    .back = {16, 1},
    .ticketPrice = 2,
    .additionalPrice = std::nullopt,
    .issue = {7},
    .zones = {{{1, 11}, {12, 22}, {23, 33}}},
    .frontBigFrom = 17,
    .backBigFrom = std::nullopt,
    .historyFileName = "his.xml",
};

// 超级大乐透: 5 of 35 front + 2 of 12 back, 2 元 a ticket and 3 元 with 追加,
// issues 07001.
inline constexpr GameDescription Dlt{
    .id = GameId::Dlt,
    .key = "dlt",
    .englishName = "Super lotto",
    .chineseName = "大乐透",
    .front = {35, 5},
    .back = {12, 2},
    .ticketPrice = 2,
    .additionalPrice = 3,
    .issue = {5},
    .zones = {{{1, 12}, {13, 24}, {25, 35}}},
    .frontBigFrom = 18,
    .backBigFrom = 7,
    .historyFileName = "dlt.xml",
};

inline constexpr std::array<const GameDescription*, 2> kGames = {&Ssq, &Dlt};

// The game whose key is `key` exactly ("ssq", "dlt"), or null.
const GameDescription* FindGame(std::string_view key);
// The description of a game by its id.
const GameDescription& GameOf(GameId id);

// The zone (0..2) of a front number, or -1 outside every zone.
constexpr int ZoneOf(const GameDescription& game, int number) {
    for (int zone = 0; zone < 3; ++zone)
        if (game.zones[static_cast<std::size_t>(zone)].Contains(number)) return zone;
    return -1;
}

// An issue as one comparable number, year × 1000 + draw of the year, read from
// the five-digit form with a two-digit year (07001: 2007001; every draw of both
// games is from 2000 on) or the seven-digit form (2019019); none for any other
// text. Both forms of one issue compare equal, so 19018 < 2019019 < 19020.
std::optional<std::int32_t> IssueOrdinal(std::string_view issue);

// ---- Compile-time shapes, for the kernels templated on the game ----

struct SsqShape {
    static constexpr GameId kId = GameId::Ssq;
    static constexpr int kFrontPool = 33, kFrontPicks = 6, kBackPool = 16, kBackPicks = 1;
};

struct DltShape {
    static constexpr GameId kId = GameId::Dlt;
    static constexpr int kFrontPool = 35, kFrontPicks = 5, kBackPool = 12, kBackPicks = 2;
};

// ---- Choosing per game ----
// Every choice the code makes per game goes through one of these two, so that a
// game added to GameId stops the build at each of them (a switch with no
// default; -Werror=switch is on in every build) instead of falling silently into
// another game's branch.

// The value of `id` among one value per game, in GameId's order: a new game is a
// new parameter, and every call then fails to compile until it names the value.
template <class T>
constexpr T ForGame(GameId id, T ssq, T dlt) {
    switch (id) {
        case GameId::Ssq: return ssq;
        case GameId::Dlt: return dlt;
    }
    return ssq;  // not reached: GameId has no other value
}

// Calls `f` with the compile-time shape of `id` (SsqShape{} or DltShape{}): the
// one switch from a runtime game to the kernels templated on the game.
template <class F>
constexpr decltype(auto) WithGameShape(GameId id, F&& f);

// A shape agrees with its game's description.
template <class Shape>
constexpr bool ShapeMatches(const GameDescription& game) {
    return Shape::kId == game.id && Shape::kFrontPool == game.front.pool && Shape::kFrontPicks == game.front.picks &&
           Shape::kBackPool == game.back.pool && Shape::kBackPicks == game.back.picks;
}

// A ticket of the shape fits the one record layout: its numbers fill the seven
// bytes of a Ticket, each fits a byte, and the front numbers fit bits 1..63 of
// the 64-bit masks the matching and filtering kernels use.
template <class Shape>
constexpr bool ShapeFitsRecord() {
    return Shape::kFrontPicks + Shape::kBackPicks == static_cast<int>(sizeof(Ticket)) && Shape::kFrontPicks >= 1 &&
           Shape::kBackPicks >= 1 && Shape::kFrontPicks <= kRedsPerTicket && Shape::kFrontPool <= 63 &&
           Shape::kBackPool <= 63 && Shape::kFrontPicks <= Shape::kFrontPool && Shape::kBackPicks <= Shape::kBackPool;
}

template <class F>
constexpr decltype(auto) WithGameShape(GameId id, F&& f) {
    switch (id) {
        case GameId::Ssq: return f(SsqShape{});
        case GameId::Dlt: return f(DltShape{});
    }
    return f(SsqShape{});  // not reached: GameId has no other value
}

static_assert(ShapeMatches<SsqShape>(Ssq), "SsqShape drifted from the 双色球 description");
static_assert(ShapeMatches<DltShape>(Dlt), "DltShape drifted from the 大乐透 description");
static_assert(ShapeFitsRecord<SsqShape>(), "a 双色球 ticket must fit the 7-byte record and a 64-bit mask");
static_assert(ShapeFitsRecord<DltShape>(), "a 大乐透 ticket must fit the 7-byte record and a 64-bit mask");

// The 双色球 description and the engine's names for its shape are one fact.
static_assert(Ssq.front.pool == kRedMax && Ssq.back.pool == kBlueMax && Ssq.front.picks == kRedsPerTicket);
static_assert(Ssq.front.pool + Ssq.back.pool == kBallSlots);
static_assert(SsqShape::kFrontPicks + SsqShape::kBackPicks == static_cast<int>(sizeof(Ticket)));

// The zones of each game cover its front numbers in order, with no gap.
constexpr bool ZonesCoverFront(const GameDescription& game) {
    int next = 1;
    for (const NumberRange& zone : game.zones) {
        if (zone.first != next || zone.last < zone.first) return false;
        next = zone.last + 1;
    }
    return next == game.front.pool + 1;
}
static_assert(ZonesCoverFront(Ssq) && ZonesCoverFront(Dlt));

}  // namespace mirelk
