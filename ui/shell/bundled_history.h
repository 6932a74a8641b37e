#pragma once
// The real draw history shipped inside the program, written to the data
// directory on first start so the program has draws to work with at once.

#include <QString>

#include "core/game.h"

namespace mirelk {

enum class BundledHistoryOutcome {
    AlreadyPresent,  // the directory had a "his.xml"; it was left alone
    Written,         // the bundled history was written as "his.xml"
    WriteFailed,     // no "his.xml" and it could not be written
    Refused,         // "his.xml" is a link that leads nowhere usable (a loop); it stays
};

struct BundledHistoryResult {
    BundledHistoryOutcome outcome = BundledHistoryOutcome::AlreadyPresent;
    QString error;  // the system's description when the write failed or was refused
};

// When `directory` holds no "his.xml", writes the bundled history there through a
// temporary file, so an interrupted write never leaves a partial history behind.
// A dangling link gets its file where it points; a link loop is refused, never
// replaced, since the player made it and a start cannot tell what it was for.
// Of `game`: its own file ("his.xml", "dlt.xml") from its own bundled history.
BundledHistoryResult WriteBundledHistoryIfMissing(const QString& directory, const GameDescription& game = Ssq);

}  // namespace mirelk
