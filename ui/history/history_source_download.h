#pragma once
// "下载最新开奖结果" from the source the settings page chose for the game in
// play: the official feed (merged into the history as one edit, written only by
// 保存), a history file at the history address (HistoryFiles::Download), or a
// file on disk (the import).

class QWidget;

namespace mirelk {

class Workspace;
struct HistorySources;

// Reads the sources of the data folder and runs the game's.
void DownloadFromChosenSource(QWidget* window, Workspace& workspace);

// Asks the game's official feed (or the mirror of `sources.feedAddress`) for
// the draws after the newest one held, off the window's thread behind a
// progress dialog that can be cancelled, and merges them into the history as
// one undo step named "从开奖公告更新": new draws added, identical ones
// skipped, conflicts kept as the history has them and listed in a message box.
// The amounts the draws paid go into the game's prize file at once. A failure
// says why and what to do in the status line and changes nothing. Returns
// whether the history changed.
bool RefreshHistoryFromFeed(QWidget* window, Workspace& workspace, const HistorySources& sources);

}  // namespace mirelk
