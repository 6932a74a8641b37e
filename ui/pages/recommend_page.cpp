/*
 * Computes three groups of recommended numbers from the chart history, paints them at fixed pixel
 * places and explains each in a tooltip. OnInitDialog fills the picks and their explanations
 * together; the number layer, the accessible name and the tooltips then read from these. One
 * running index over all the numbers ties it together: NumberText gives its text, NumberRect its
 * place, and both the painting and the pointer test go through them.
 */
#include "ui/pages/recommend_page.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <array>

#include "ui/common/dialog_units.h"
#include "ui/common/gdi_paint.h"
#include "ui/pages/chart_axes.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kGroups = 3;
constexpr int kPerGroup = 6;  // reds 1-4, blues 1-2
// A number's index is group * 6 + position. Index 10 is group 1, position 4, which is the first
// blue of the second group.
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
// The order must match GroupOf and TextsOf, which map 0 to omission, 1 to hot and anything else to
// probability; otherwise numbers would appear under another group's title.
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

QFont NumberFont() { return PointFont("Arial", 30); }

// The numbers are painted on a see-through layer above the group boxes, so the
// boxes' shading does not tint them; pointer events pass through to the page.
class NumberLayer : public QWidget {
public:
    explicit NumberLayer(CChildDlg4* page) : QWidget(page), m_page(page) {
        setObjectName(QStringLiteral("recommendNumbers"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(NumberFont());
        painter.setBackgroundMode(Qt::TransparentMode);
        for (int n = 0; n < kNumbers; ++n) {
            painter.setPen(n % kPerGroup < 4 ? kRedInk : kBlueInk);
            // Text and place are asked from the page at every paint, so the layer keeps no copy
            // and new picks need only an update().
            const QRect place = m_page->NumberRect(n);
            TextAt(painter, place.x(), place.y(), m_page->NumberText(n));
        }
    }

private:
    const CChildDlg4* m_page;
};
}  // namespace

CChildDlg4::CChildDlg4(QWidget* parent) : CChildPage(parent) {
    setObjectName(QStringLiteral("recommendPage"));
    for (const GroupPlace& place : kGroupPlaces) {
        auto* box = new QGroupBox(texts::Q(place.title), this);
        box->setObjectName(QString::fromLatin1(place.objectName));
        box->setGeometry(DesignRect(7, place.y, 515, place.height));
        auto* red = new QLabel(texts::Q(texts::kRecommendRedLabel), this);
        red->setGeometry(DesignRect(31, place.labelY, 20, 8));
        auto* blue = new QLabel(texts::Q(texts::kRecommendBlueLabel), this);
        blue->setGeometry(DesignRect(320, place.labelY, 20, 8));
    }
    setMinimumSize(DesignRect(0, 0, 530, 317).size());
    m_numbers = new NumberLayer(this);
    // Raised above the group boxes and labels, which are its siblings, so that they do not cover
    // the numbers.
    m_numbers->raise();
}

void CChildDlg4::OnInitDialog() {
    const DrawHistory& history = ChartHistory();
    m_picks = ComputeRecommendations(history);
    // Explained from the same history and picks as the painted numbers, so the tooltips agree with
    // them.
    m_figures = ExplainRecommendations(history, m_picks);
    // The painted numbers read out as text: "遗漏推荐 红球: 08 12 24 23 蓝球: 01 07" per group.
    QStringList groups;
    for (int g = 0; g < kGroups; ++g) {
        QStringList parts{texts::Q(kGroupPlaces[static_cast<size_t>(g)].title), texts::Q(texts::kRecommendRedLabel)};
        for (int i = 0; i < kPerGroup; ++i) {
            // Positions 0 to 3 are reds, so the blue label goes in just before the fifth number.
            if (i == 4) parts << texts::Q(texts::kRecommendBlueLabel);
            parts << NumberText(g * kPerGroup + i);
        }
        groups << parts.join(QLatin1Char(' '));
    }
    m_numbers->setAccessibleName(groups.join(QStringLiteral("；")));
    m_numbers->update();
}

QString CChildDlg4::NumberText(int n) const {
    // An index outside the groups gives an empty text, and the array accesses below stay in range.
    if (n < 0 || n >= kNumbers) return {};
    const RecommendationGroup& group = GroupOf(m_picks, n / kPerGroup);
    const int i = n % kPerGroup;
    const int number = i < 4 ? group.reds[static_cast<size_t>(i)] : group.blues[static_cast<size_t>(i - 4)];
    // Padded to two digits: 7 becomes "07".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QRect CChildDlg4::NumberRect(int n) const {
    if (n < 0 || n >= kNumbers) return {};
    // Measured with the font the layer paints with, so the tooltip area has the width of the drawn
    // digits.
    const QFontMetrics metrics(NumberFont(), this);
    return {kNumberX[static_cast<size_t>(n % kPerGroup)], kNumberY[static_cast<size_t>(n / kPerGroup)],
            metrics.horizontalAdvance(NumberText(n)), metrics.height()};
}

void CChildDlg4::resizeEvent(QResizeEvent* event) {
    CChildPage::resizeEvent(event);
    // No layout manages the layer. Covering the page from its origin keeps the two coordinate
    // systems equal, so NumberRect serves both painting in the layer and pointer positions in the
    // page.
    m_numbers->setGeometry(rect());
}

QString CChildDlg4::ToolTipAt(const QPoint& pos) const {
    for (int n = 0; n < kNumbers; ++n)
        if (NumberRect(n).contains(pos))
            return QString::fromStdString(TextsOf(m_figures, n / kPerGroup)[static_cast<size_t>(n % kPerGroup)]);
    return {};
}

bool CChildDlg4::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty()) {
            // Off the numbers a tip still showing is taken down. The event counts as handled here
            // either way, so the base class never sees a tooltip event.
            QToolTip::hideText();
            event->ignore();
        } else {
            QRect place;
            // Stops at the first rectangle hit, as ToolTipAt does, so the area passed to showText
            // belongs to the number the tip explains; Qt hides the tip once the pointer leaves it.
            for (int n = 0; n < kNumbers && place.isNull(); ++n)
                if (NumberRect(n).contains(help->pos())) place = NumberRect(n);
            QToolTip::showText(help->globalPos(), tip, this, place);
        }
        return true;
    }
    return CChildPage::event(event);
}

}  // namespace mirelk
