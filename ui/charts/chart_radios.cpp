/*
 * Builds the controls a chart page picks its item with, and swaps them when the game changes. One
 * exclusive button group holds the whole choice: the visible radios, and hidden ones that the
 * drop-down of appended conditions clicks for the user, so a page need only listen to the group's
 * idClicked. The other drop-down stands apart and reports through a callback. Switching games
 * changes visibility alone, which leaves both choices as they were.
 */
#include "ui/charts/chart_radios.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <algorithm>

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
        // All conditions but the last form one column, 12 units apart: with firstY 36, item 3 sits
        // at 72. The last one and the frequency take their places from the layout.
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
    // The appended conditions: hidden buttons of the group, reached through the drop-down.
    auto* more = new QComboBox(page);
    more->setObjectName(QStringLiteral("moreItemsCombo"));
    more->setAccessibleName(texts::Q(texts::kMoreChartItems));
    // No button of the group has the id -1, so choosing this entry finds nothing to click and the
    // checked item stays.
    more->addItem(texts::Q(texts::kMoreChartItems), -1);
    for (int i = kRadioChartItemCount; i < kChartItemCount; ++i) {
        const QString caption = texts::Q(items[static_cast<size_t>(i)].caption);
        auto* hidden = new QRadioButton(caption, page);
        hidden->setObjectName(QStringLiteral("itemRadio%1").arg(i));
        hidden->setAccessibleName(caption);
        hidden->hide();
        group->addButton(hidden, i);
        more->addItem(caption, i);
    }
    const QRect place = DluRect(layout.more.x(), layout.more.y(), layout.moreWidth, kRadioHeight + 2);
    // At least as wide as its longest item, «更多条件…» included, so none is cut.
    more->setGeometry(place.x(), place.y(), std::max(place.width(), more->sizeHint().width()),
                      std::max(place.height(), more->sizeHint().height()));
    // activated comes only from the user's choice, unlike currentIndexChanged, so the reset to
    // entry 0 below does not come back here. It must be click(), not setChecked(), because
    // idClicked follows clicks only.
    QObject::connect(more, &QComboBox::activated, group, [group, more](int index) {
        const int item = more->itemData(index).toInt();
        if (QAbstractButton* button = group->button(item)) button->click();
    });
    QObject::connect(group, &QButtonGroup::idClicked, more, [more](int item) {
        if (item < kRadioChartItemCount) more->setCurrentIndex(0);
    });
    // Checking in code sends no idClicked, so the page has to start from item 0 by itself.
    group->button(0)->setChecked(true);
    return group;
}

QComboBox* MakeDltItemsCombo(QWidget* page, const std::vector<DltChartItem>& items, std::string_view label,
                             const QRect& placeDlu, const std::function<void(int)>& chosen) {
    auto* combo = new QComboBox(page);
    combo->setObjectName(QStringLiteral("dltItemsCombo"));
    combo->setAccessibleName(texts::Q(label));
    for (const DltChartItem& item : items) combo->addItem(texts::Q(item.caption));
    combo->setMaxVisibleItems(static_cast<int>(items.size()));
    const QRect place = DluRect(placeDlu.x(), placeDlu.y(), placeDlu.width(), placeDlu.height());
    combo->setGeometry(place.x(), place.y(), place.width(), std::max(place.height(), combo->sizeHint().height()));
    // Connected after the items are in, because the first addItem already moves the index from -1
    // to 0 and would call chosen during the build. An emptied list gives -1, which is dropped.
    QObject::connect(combo, &QComboBox::currentIndexChanged, page, [chosen](int index) {
        if (index >= 0) chosen(index);
    });
    return combo;
}

void ShowChartItemsOfGame(QWidget* page, QButtonGroup* radios, QComboBox* dltItems, bool dlt,
                          const std::function<bool(int)>& radioShown) {
    for (QAbstractButton* radio : radios->buttons()) {
        const int id = radios->id(radio);
        // Without the id test the appended conditions' buttons, which were given no place, would
        // appear at the page's corner.
        radio->setVisible(!dlt && id < kRadioChartItemCount && radioShown(id));
    }
    if (auto* more = page->findChild<QComboBox*>(QStringLiteral("moreItemsCombo"))) more->setVisible(!dlt);
    dltItems->setVisible(dlt);
}

}  // namespace mirelk
