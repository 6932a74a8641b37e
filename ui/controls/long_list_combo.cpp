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

// The drop-down list: a table of one column as wide as its viewport, beside the
// scroll bar, not under it. In a table Home and End move between columns; here
// they go to the first and the last entry, as in a list.
class LongListView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void updateGeometries() override {
        QTableView::updateGeometries();
        if (model() && model()->columnCount(rootIndex()) > 0 && columnWidth(0) != viewport()->width())
            setColumnWidth(0, viewport()->width());
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if ((action == MoveHome || action == MoveEnd) && model() && model()->rowCount(rootIndex()) > 0) {
            const int row = action == MoveHome ? 0 : model()->rowCount(rootIndex()) - 1;
            return model()->index(row, 0, rootIndex());
        }
        return QTableView::moveCursor(action, modifiers);
    }
};

}  // namespace

void ScaleToLongLists(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A list view lays out every row before it shows one, even with uniform
    // sizes; a one-column table of fixed-height rows places any row at once.
    auto* view = new LongListView(box);
    view->horizontalHeader()->hide();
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
    // The box turns the scroll bar off when it takes the view, as for a menu-like
    // popup that scrolls by arrows at its ends; this list drops down instead,
    // and thousands of entries need a bar to find their way.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

}  // namespace mirelk
