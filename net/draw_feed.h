#pragma once
// The lotteries' own draw notices: 福彩's for 双色球, 体彩's for 大乐透. Where
// one page of each lives, the headers the sites expect, and one page of an
// answer read into draws with the money they paid.
//
// An answer is read strictly where it matters: every draw needs its issue in
// the game's form and numbers that keep the game's line rule, and a money
// figure that is there must read as 元; the first field that does not fit
// makes the whole page a failure, so nothing half-read is ever merged. Fields
// not known are ignored, and a figure left empty is a figure not published (an
// unused level has empty strings).

#include <QByteArray>
#include <QString>

#include <vector>

#include "core/feed_draw.h"
#include "core/game.h"
#include "net/http_transfer.h"

namespace mirelk {

// The address of page `pageNo` (from 1) of `pageSize` draws, newest first. A
// non-empty `feedBase` ("http://127.0.0.1:18080", a mirror) takes the place of
// the official address's scheme, host and port and keeps its path and
// parameters. Empty when `feedBase` is no http or https address with a host
// and nothing after it.
QString FeedPageAddress(const GameDescription& game, const QString& feedBase, int pageNo, int pageSize);
// The official address of page 1, as the settings show it.
QString OfficialFeedAddress(const GameDescription& game);

// The headers a browser on the lottery's site sends, which the feed expects.
HttpTransfer::RequestHeaders FeedRequestHeaders(const GameDescription& game);

// Why a page could not be read.
struct FeedProblem {
    enum class Kind {
        None,
        NotJson,   // not a JSON object at all
        Field,     // `field` is missing or does not fit ("result[2].red")
        LineRule,  // the draw `issue` breaks the game's line rule (`field`: where)
        Refused,   // the feed said it failed (`detail`: its message)
    };
    Kind kind = Kind::None;
    QString field;
    QString issue;
    QString detail;
};

struct FeedPage {
    std::vector<FeedDraw> draws;  // as the page lists them
    int pages = -1;               // the pages the feed says it has, -1 when it does not say
};

// Reads one page of the game's feed; false with `problem` set when it does not fit.
bool ReadFeedPage(const GameDescription& game, const QByteArray& body, FeedPage& page, FeedProblem& problem);

}  // namespace mirelk
