#pragma once
// The status line, as the pages see it: where every page reports results and
// non-fatal errors. The main window implements it and hands it to the
// workspace; without a window (a page made alone in a test) the workspace's
// status line shows nothing.

#include <QString>

namespace mirelk {

class StatusLine {
public:
    virtual ~StatusLine() = default;
    // Shows `text` and redraws it at once; it stays until the next text.
    virtual void Show(const QString& text) = 0;
    // The same for a file just written into `folder`: the status bar also
    // offers to open the folder ("打开文件夹") until the next text.
    virtual void ShowWrittenFile(const QString& text, const QString& folder) = 0;
};

}  // namespace mirelk
