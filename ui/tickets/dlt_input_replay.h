#pragma once
// "历史回测" of a 大乐透 input area: its 大乐透 lines replayed over the 大乐透
// history in the replay dialog, each draw at the prize rules in force at it.

class QWidget;

namespace mirelk {

class TicketInputArea;
class Workspace;

// Reads the lines off the window's thread (a cancel opens nothing), then opens
// the dialog on them, 追加 preset to `additional`. An input with no line
// that is a 大乐透 ticket says so in the status line instead.
void ReplayDltInputLines(QWidget* page, const Workspace& workspace, const TicketInputArea& input, bool additional);

}  // namespace mirelk
