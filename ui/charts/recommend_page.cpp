/*
 * Shows three groups of recommended numbers, with the reason for each as a tooltip. Recompute does
 * the calculation, once at construction and then at each historyChanged, and stores the picks and
 * their explanations; painting, tooltips and the accessible text read what it stored. One index, 0
 * to 17, ties these together: divided by 6 it gives the group, and the remainder is the place in
 * it. NumberText and NumberRect turn that index into text and position for the painting layer and
 * the tooltips alike.
 */
#include "ui/charts/recommend_page.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <array>

#include "ui/common/dialog_units.h"
#include "ui/common/gdi_paint.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"
#include "ui/tickets/ticket_page_texts.h"

namespace mirelk {

namespace {
constexpr int kGroups = 3;
constexpr int kPerGroup = 6;  // reds 1-4, blues 1-2
constexpr int kNumbers = kGroups * kPerGroup;
const QColor kRedInk(128, 0, 0);
const QColor kBlueInk(0, 0, 120);

// Client pixels of the numbers, independent of the dialog-unit layout.
constexpr std::array<int, kPerGroup> kNumberX = {100, 180, 260, 340, 550, 630};
constexpr std::array<int, kGroups> kNumberY = {50, 227, 404};

// The groups' boxes and the rows of their "红球:" / "蓝球:" labels, in dialog units.
struct GroupPlace {
    const char* title;
    const char* objectName;
    int y, height, labelY;
};
// The order counts: entry g gets its title here but its numbers from GroupOf and its tips from
// TextsOf, so reordering the table alone would put titles over the wrong numbers.
constexpr std::array<GroupPlace, kGroups> kGroupPlaces = {{
    {kOmissionGroupName, "omissionGroup", 7, 86, 37},
    {kHotGroupName, "hotGroup", 114, 87, 146},
    {kProbabilityGroupName, "probabilityGroup", 222, 87, 253},
}};

const RecommendationGroup& GroupOf(const Recommendations& picks, int group) {
    return group == 0 ? picks.omission : group == 1 ? picks.hot : picks.probability;
}
const RecommendationTexts& TextsOf(const RecommendationFigures& figures, int group) {
    return group == 0 ? figures.omission : group == 1 ? figures.hot : figures.probability;
}

// Painting and NumberRect's measuring share this font; a different one in either would make the
// tooltip areas miss the numbers.
QFont NumberFont() { return PointFont("Arial", 30); }

// The numbers are painted on a see-through layer above the group boxes, so the
// boxes' shading does not tint them; pointer events pass through to the page.
class NumberLayer : public QWidget {
public:
    explicit NumberLayer(RecommendPage* page) : QWidget(page), page_(page) {
        setObjectName(QStringLiteral("recommendNumbers"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(NumberFont());
        painter.setBackgroundMode(Qt::TransparentMode);
        for (int n = 0; n < kNumbers; ++n) {
            // Places 0 to 3 of a group are the reds, 4 and 5 the blues: n = 10 gives 10 % 6 = 4,
            // the hot group's first blue.
            painter.setPen(n % kPerGroup < 4 ? kRedInk : kBlueInk);
            const QRect place = page_->NumberRect(n);
            TextAt(painter, place.x(), place.y(), page_->NumberText(n));
        }
    }

private:
    const RecommendPage* page_;
};
}  // namespace

RecommendPage::RecommendPage(Workspace& workspace, QWidget* parent) : Page(workspace, parent) {
    setObjectName(QStringLiteral("recommendPage"));
    for (const GroupPlace& place : kGroupPlaces) {
        auto* box = new QGroupBox(texts::Q(place.title), this);
        box->setObjectName(QString::fromLatin1(place.objectName));
        box->setGeometry(DluRect(7, place.y, 515, place.height));
        auto* red = new QLabel(texts::Q(texts::kRecommendRedLabel), this);
        red->setGeometry(DluRect(31, place.labelY, 20, 8));
        auto* blue = new QLabel(texts::Q(texts::kRecommendBlueLabel), this);
        blue->setGeometry(DluRect(320, place.labelY, 20, 8));
        frontLabels_ << red;
        backLabels_ << blue;
    }
    // Below the groups: why they hold no numbers while the history is short.
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("recommendNote"));
    note_->setGeometry(DluRect(7, 311, 515, 10));
    note_->setStyleSheet(QStringLiteral("color: #c00000;"));
    note_->hide();
    setMinimumSize(DluRect(0, 0, 530, 321).size());
    // Created last and raised, so that it lies over the boxes and labels. Recompute writes to the
    // note and to this layer, so both must exist before its first call.
    numbers_ = new NumberLayer(this);
    numbers_->raise();
    Recompute();
    connect(&workspace_, &Workspace::historyChanged, this, &RecommendPage::Recompute);
}

bool RecommendPage::ServesGame(const GameDescription& game) const {
    return game.id == GameId::Ssq || game.id == GameId::Dlt;
}

// The order matters: the explanations are computed from the fresh picks, and the accessible text
// reads picks_ through NumberText. The game is read here too, so the zone labels change with
// historyChanged, not with a game switch by itself.
void RecommendPage::Recompute() {
    // The history is the game's in play: its numbers, figures and zone names.
    const bool dlt = workspace_.Game().id == GameId::Dlt;
    const QString frontLabel = texts::Q(dlt ? texts::kRecommendFrontLabel : texts::kRecommendRedLabel);
    const QString backLabel = texts::Q(dlt ? texts::kRecommendBackLabel : texts::kRecommendBlueLabel);
    for (QLabel* label : frontLabels_) label->setText(frontLabel);
    for (QLabel* label : backLabels_) label->setText(backLabel);
    const DrawHistory& history = workspace_.History();
    picks_ = ComputeRecommendations(history);
    figures_ = ExplainRecommendations(history, picks_);
    // The painted numbers read out as text: "遗漏推荐 红球: 08 12 24 23 蓝球: 01 07" per group.
    QStringList groups;
    for (int g = 0; g < kGroups; ++g) {
        QStringList parts{texts::Q(kGroupPlaces[static_cast<size_t>(g)].title), frontLabel};
        for (int i = 0; i < kPerGroup; ++i) {
            if (i == 4) parts << backLabel;
            parts << NumberText(g * kPerGroup + i);
        }
        groups << parts.join(QLatin1Char(' '));
    }
    const bool tooFew = history.Count() < kRecommendationMinDraws;
    note_->setText(tooFew ? texts::Q(texts::kRecommendTooFewDraws).arg(kRecommendationMinDraws).arg(history.Count())
                          : QString());
    note_->setVisible(tooFew);
    // With too few draws the accessible name gives the reason instead of a list without numbers.
    numbers_->setAccessibleName(tooFew ? note_->text() : groups.join(QStringLiteral("；")));
    numbers_->update();
}

QString RecommendPage::NumberText(int n) const {
    if (n < 0 || n >= kNumbers) return {};
    const RecommendationGroup& group = GroupOf(picks_, n / kPerGroup);
    const int i = n % kPerGroup;
    const int number = i < 4 ? group.reds[static_cast<size_t>(i)] : group.blues[static_cast<size_t>(i - 4)];
    // Nothing computed (too few draws): no number, not a ball «00».
    if (number == 0) return texts::Q(texts::kRecommendNoNumber);
    // Pads to two digits: 7 becomes 07.
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The corner is fixed by the index, x = 550 and y = 227 for n = 10, but the width follows the
// current text, so a stored result may be out of date after the next Recompute.
QRect RecommendPage::NumberRect(int n) const {
    if (n < 0 || n >= kNumbers) return {};
    const QFontMetrics metrics(NumberFont(), this);
    return {kNumberX[static_cast<size_t>(n % kPerGroup)], kNumberY[static_cast<size_t>(n / kPerGroup)],
            metrics.horizontalAdvance(NumberText(n)), metrics.height()};
}

void RecommendPage::resizeEvent(QResizeEvent* event) {
    Page::resizeEvent(event);
    // The layer covers the page from its corner, so NumberRect's page coordinates serve for
    // painting on it unchanged.
    numbers_->setGeometry(rect());
}

QString RecommendPage::TipAt(const QPoint& pos, QRect* area) const {
    for (int n = 0; n < kNumbers; ++n) {
        if (!NumberRect(n).contains(pos)) continue;
        if (area) *area = NumberRect(n);
        // isVisibleTo asks whether the note would show along with the page, so the answer holds
        // even while the page itself is hidden.
        if (note_->isVisibleTo(this)) return note_->text();
        return QString::fromStdString(TextsOf(figures_, n / kPerGroup)[static_cast<size_t>(n % kPerGroup)]);
    }
    return {};
}

}  // namespace mirelk
