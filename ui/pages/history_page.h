#pragma once
// Page 1: draw history. Owns the run's one DrawHistory; loads "his.xml" from the
// data directory when it initialises.

#include "core/history.h"
#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg2 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg2(QWidget* parent = nullptr);

    void OnInitDialog() override;

    // Replaces the store with "his.xml" of the data directory and reports the
    // outcome: on success the draw count in the status line; when the file cannot
    // be opened the error in the status line and one diagnostic line on standard
    // output, leaving the store and the statistics as they were; on a malformed
    // line the format message box, keeping the draws before it. After every load
    // that opened the file, BallStats is recomputed over the analysis window.
    // Returns whether the file could be opened.
    bool LoadHistory();

    const DrawHistory& History() const { return m_history; }
    DrawHistory& History() { return m_history; }

private:
    DrawHistory m_history;
};

}  // namespace mirelk
