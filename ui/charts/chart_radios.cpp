#include "ui/charts/chart_radios.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>

#include "ui/common/dialog_units.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kRadioWidth = 48;
constexpr int kAcRadioWidth = 33;
constexpr int kRadioHeight = 10;
constexpr int kRadioPitch = 12;
}  // namespace

QButtonGroup* MakeChartRadios(QWidget* page, const std::array<ChartItem, kChartItemCount>& items,
                              const ChartRadioLayout& layout) {
    auto* group = new QButtonGroup(page);
    for (int i = 0; i < kRadioChartItemCount; ++i) {
        const ChartItem& item = items[static_cast<size_t>(i)];
        const QString caption = texts::Q(item.caption);
        auto* radio = new QRadioButton(caption, page);
        radio->setObjectName(QStringLiteral("itemRadio%1").arg(i));
        radio->setAccessibleName(caption);
        QRect place;
        if (i < kScoredConditionCount - 1) {
            const bool ac = item.subject == ChartSubject::Condition && item.condition == ConditionKind::AcValue;
            place = DluRect(layout.x, layout.firstY + kRadioPitch * i, ac ? kAcRadioWidth : kRadioWidth, kRadioHeight);
        } else if (i == kScoredConditionCount - 1) {
            place = DluRect(layout.lastCondition.x(), layout.lastCondition.y(), kRadioWidth, kRadioHeight);
        } else {
            place = DluRect(layout.frequency.x(), layout.frequency.y(), layout.frequencyWidth, kRadioHeight);
        }
        radio->setGeometry(place);
        group->addButton(radio, i);
    }
    group->button(0)->setChecked(true);
    return group;
}

}  // namespace mirelk
