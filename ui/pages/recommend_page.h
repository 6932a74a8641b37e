#pragma once
// Page 3: recommendation. Three groups of four reds and two blues (longest
// absent, most frequent, least frequent), computed once when the page is set up
// after the history is loaded; the page then only paints them.

#include <QPoint>
#include <QRect>
#include <QString>

#include "core/recommend_figures.h"
#include "ui/pages/child_page.h"

namespace mirelk {

class CChildDlg4 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg4(QWidget* parent = nullptr);

    // Computes the recommendations from the loaded history.
    void OnInitDialog() override;

    const Recommendations& Picks() const { return m_picks; }

    // Number n = 0 … 17 in paint order (group by group: reds 1-4, blues 1-2):
    // its text ("%02d") and where it is drawn.
    QString NumberText(int n) const;
    QRect NumberRect(int n) const;
    // The figure the number under the pointer was chosen by; empty elsewhere.
    QString ToolTipAt(const QPoint& pos) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* m_numbers = nullptr;  // the layer the numbers are painted on
    Recommendations m_picks{};
    RecommendationFigures m_figures{};
};

}  // namespace mirelk
