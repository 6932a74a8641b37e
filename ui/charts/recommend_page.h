#pragma once
// The recommendation page. Three groups of four reds and two blues (longest
// absent, most frequent, least frequent), computed again whenever the history
// changes; the page then only paints them. For 大乐透 the groups hold four
// front and two back numbers of its own history, labelled "前区:" and "后区:".

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "core/recommend_figures.h"
#include "ui/pages/page.h"

class QLabel;

namespace mirelk {

class RecommendPage : public Page {
    Q_OBJECT
public:
    explicit RecommendPage(Workspace& workspace, QWidget* parent = nullptr);

    const Recommendations& Picks() const { return picks_; }
    bool ServesGame(const GameDescription& game) const override;

    // Number n = 0 … 17 in paint order (group by group: reds 1-4, blues 1-2):
    // its text ("%02d") and where it is drawn.
    QString NumberText(int n) const;
    QRect NumberRect(int n) const;
    // The figure the number under the pointer was chosen by; empty elsewhere.
    QString TipAt(const QPoint& pos, QRect* area = nullptr) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Computes the recommendations from the workspace's history.
    void Recompute();

    QWidget* numbers_ = nullptr;  // the layer the numbers are painted on
    QLabel* note_ = nullptr;      // "recommendNote": why there are no numbers
    // Each group's zone labels ("红球:" and "蓝球:", or "前区:" and "后区:").
    QList<QLabel*> frontLabels_;
    QList<QLabel*> backLabels_;
    Recommendations picks_{};
    RecommendationFigures figures_{};
};

}  // namespace mirelk
