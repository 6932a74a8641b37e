#pragma once
// SortableTableView: the report list of the scoring and prize check pages. A click
// on a column header sorts every row by that column (the first click ascending,
// then alternating), with the column's own kind of comparison; no sort mark is
// drawn. Single, full-row selection that stays visible without the focus.

#include <QTableView>

#include "scoring/sort_list.h"

namespace mirelk {

class SortListModel;
class TicketInputArea;

class SortableTableView : public QTableView {
    Q_OBJECT
public:
    explicit SortableTableView(QWidget* parent = nullptr);

    void SetListModel(SortListModel* model);
    SortListModel* ListModel() const { return model_; }

    // Sets a column to `width` pixels, or wider where this font needs more room
    // to show its title or `widestText` (the widest cell it can hold) unclipped.
    void FitColumn(int column, int width, const QString& widestText);

    const SortState& State() const { return sort_; }

    // What a click on the header of `column` does.
    void OnHeaderClicked(int column);

private:
    SortListModel* model_ = nullptr;
    SortState sort_;
};

// Double-clicking a row of `list` selects, in `input`, the line the row was read
// from ("输入错误" rows above all), where it stands after the edits made since;
// when that line was changed or deleted, the status line says so instead.
void SelectInputLineOnDoubleClick(SortableTableView* list, TicketInputArea* input);

}  // namespace mirelk
