#pragma once
// Scheme files: the compound selection with the page's mode choices, three
// lines of decimal values.
//   line 1: the BallState of reds 1..33, each "%d  ", then CR LF
//   line 2: the BallState of blues 1..16, each "%d  ", then CR LF
//   line 3: expansion mode, guarantee, first water, second water, reduction mode,
//           each "%d  ", no line end
// A 大乐透 scheme says its game on a first line of its own, so neither page
// takes the other game's scheme for its own (a 双色球 scheme has no such line,
// as every scheme written before 大乐透 came):
//   line 1: "Game=dlt", then CR LF
//   line 2: the BallState of front numbers 1..35, each "%d  ", then CR LF
//   line 3: the BallState of back numbers 1..12, each "%d  ", then CR LF
//   line 4: 追加, 0 or 1, "%d  ", no line end

#include <cstddef>
#include <string>
#include <string_view>

#include "core/game.h"
#include "screening/dlt_compound.h"
#include "screening/selection.h"

namespace mirelk {

struct SchemeData {
    RedBallStates reds{};
    BlueBallStates blues{};
    int expansionMode = 0;
    int guarantee = 0;
    int water1 = 0;
    int water2 = 0;
    int reductionMode = 0;

    friend bool operator==(const SchemeData&, const SchemeData&) = default;
};

std::string FormatScheme(const SchemeData& scheme);

// The largest scheme file that is loaded: a scheme is three short lines (under
// 200 bytes), so anything near this is not one.
inline constexpr std::size_t kMaxSchemeFileBytes = 64 * 1024;

// Reads decoded scheme text. Lines are the tokens between CR and LF (empty lines
// are skipped), fields the tokens between spaces; a missing field reads as 0 and
// fields beyond the expected number are ignored. The whole text is checked
// before anything is returned: reds 0..2 with at most six bankers, blues 0..1, modes and water positions
// within their drop-downs. Returns false, leaving `scheme` untouched, on the
// first value out of range.
bool ParseScheme(std::string_view text, SchemeData& scheme);

// The game a scheme's text is of: 大乐透 when its first line that is not
// empty is the 大乐透 line, else 双色球.
GameId SchemeGameOf(std::string_view text);

struct DltSchemeData {
    DltFrontStates front{};
    DltBackStates back{};
    bool additional = false;

    friend bool operator==(const DltSchemeData&, const DltSchemeData&) = default;
};

std::string FormatDltScheme(const DltSchemeData& scheme);
// Reads a 大乐透 scheme as ParseScheme reads a 双色球 one: states 0..2, at
// most four front bankers and one back banker, 追加 0..1. False, leaving
// `scheme` untouched, for any other text (a 双色球 scheme included).
bool ParseDltScheme(std::string_view text, DltSchemeData& scheme);

}  // namespace mirelk
