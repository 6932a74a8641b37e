#pragma once
// Scheme files: the compound selection with the page's mode choices, three
// lines of decimal values.
//   line 1: the BallState of reds 1..33, each "%d  ", then CR LF
//   line 2: the BallState of blues 1..16, each "%d  ", then CR LF
//   line 3: expansion mode, guarantee, first water, second water, reduction mode,
//           each "%d  ", no line end

#include <cstddef>
#include <string>
#include <string_view>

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

}  // namespace mirelk
