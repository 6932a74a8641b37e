#include "ui/controls/long_list_combo.h"

#include <QComboBox>
#include <QHeaderView>
#include <QProxyStyle>
#include <QTableView>

namespace mirelk {

namespace {

class ListDropStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void ScaleToLongLists(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A list view lays out every row before it shows one, even with uniform
    // sizes; a one-column table of fixed-height rows places any row at once.
    auto* view = new QTableView(box);
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(box->fontMetrics().height() + 2);
    view->setShowGrid(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setWordWrap(false);
    box->setView(view);
    auto* style = new ListDropStyle();
    style->setParent(box);
    box->setStyle(style);
}

}  // namespace mirelk
