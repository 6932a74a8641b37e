#pragma once
// The model under a SortableTableView: a table over an engine run's numeric rows
// that formats a cell only when the view asks for it, and reorders its rows by
// the list's sort state.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "scoring/edit_trail.h"
#include "scoring/sort_list.h"

namespace mirelk {

class SortListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Sorts every row as the list's header click asks. The model is reset: an
    // assistive tool that has read many cells holds a persistent index for each,
    // and Qt moves those one at a time, so a sort could take minutes. The
    // indexes go invalid instead; the view puts its selection back.
    void Sort(const SortState& state);

    // The run row shown at list position `position`.
    int RunRowAt(int position) const { return Order()[static_cast<size_t>(position)]; }
    // The list position of every run row, indexed by run row.
    std::vector<int> PositionsOfRunRows() const;

    // The text of the cell at list position `row` (in the current order).
    QString CellAt(int row, int column) const;

protected:
    // What a concrete model provides over its run. `run row` is an index into
    // the run's rows; Order() is the list's current order of them.
    virtual int RunRowCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual std::string_view ColumnTitle(int column) const = 0;
    virtual std::string RunCellText(int runRow, int column) const = 0;
    virtual Qt::Alignment ColumnAlignment(int column) const = 0;
    virtual const std::vector<int>& Order() const = 0;
    virtual void SortRun(const SortState& state) = 0;
    // Why a row's line was refused ("输入错误" rows), empty for a valid row.
    virtual std::string RunRowRefusal(int runRow) const {
        (void)runRow;
        return {};
    }
    // The row's line in the input area (1-based), 0 when unknown.
    virtual int RunRowLine(int runRow) const {
        (void)runRow;
        return 0;
    }

    // The row's line as the run read it: its text and byte offset in the input text.
    virtual std::string_view RunRowText(int runRow) const = 0;
    virtual std::size_t RunRowOffset(int runRow) const = 0;

    // Where the input's edits stood when the run was read from it; set with the run.
    void SetEditMark(EditTrail::Mark mark) { editMark_ = mark; }

public:
    // The input area's line that row `row` (as shown, sorted) was read from.
    int LineOfRow(int row) const { return RunRowLine(Order()[static_cast<size_t>(row)]); }
    // That line as it was read: its text, its byte offset then and the edit mark of the run.
    std::string_view TextOfRow(int row) const { return RunRowText(Order()[static_cast<size_t>(row)]); }
    std::size_t OffsetOfRow(int row) const { return RunRowOffset(Order()[static_cast<size_t>(row)]); }
    EditTrail::Mark EditMark() const { return editMark_; }

private:
    EditTrail::Mark editMark_ = 0;
};

}  // namespace mirelk
