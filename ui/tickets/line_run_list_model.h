#pragma once
// The part every ticket page's list shares over a run read line by line from
// the input area: the run, the list's order of its rows, and each row's line
// (its text, number, offset and refusal). A concrete list adds its columns,
// cells and sort keys.

#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text_reader.h"
#include "scoring/sort_list.h"
#include "ui/controls/sort_list_model.h"

namespace mirelk {

// `LineRun` has rows with valid, lineNumber and lineOffset, and RowCount(),
// LineText(row) and RefusalOf(row).
template <class LineRun>
class LineRunListModel : public SortListModel {
public:
    using SortListModel::SortListModel;

    // Replaces the rows by a new run, in input order, in one model reset.
    // `mark`: the input's edit mark when the run read its text.
    void SetRun(LineRun run, EditTrail::Mark mark) {
        beginResetModel();
        run_ = std::move(run);
        order_.resize(run_.rows.size());
        std::iota(order_.begin(), order_.end(), 0);
        SetEditMark(mark);
        endResetModel();
    }
    const LineRun& Run() const { return run_; }

protected:
    int RunRowCount() const override { return run_.RowCount(); }
    const std::vector<int>& Order() const override { return order_; }
    std::string RunRowRefusal(int runRow) const override {
        if (run_.rows[static_cast<std::size_t>(runRow)].valid) return {};
        return std::string(LineRefusalText(run_.RefusalOf(runRow)));
    }
    int RunRowLine(int runRow) const override {
        return static_cast<int>(run_.rows[static_cast<std::size_t>(runRow)].lineNumber);
    }
    std::string_view RunRowText(int runRow) const override { return run_.LineText(runRow); }
    std::size_t RunRowOffset(int runRow) const override {
        return run_.rows[static_cast<std::size_t>(runRow)].lineOffset;
    }

    // Orders the rows by their lines as typed.
    void SortByLineText(bool ascending) {
        SortOrderByText(
            order_, [&](int row) { return run_.LineText(row); }, ascending);
    }

    LineRun run_;
    std::vector<int> order_;  // the list's order, as indices into run_.rows
};

}  // namespace mirelk
