#pragma once
// The sortable result list shared by the scoring and prize check pages: the
// state kept by the list, the comparison of two cells, and the reordering of
// rows by a header click.

#include <cstdint>
#include <string_view>
#include <vector>

namespace mirelk {

// Sort kind of a column, as stored with the column header: 0 integer, 2 number,
// any other value text.
enum class SortKind : int { Integer = 0, Text = 1, Number = 2 };
constexpr SortKind SortKindFromData(int data) {
    return data == 0 ? SortKind::Integer : (data == 2 ? SortKind::Number : SortKind::Text);
}

struct SortState {
    int column = 0;
    bool ascending = false;

    // A click on a header: the same column inverts the direction, another column
    // becomes the sort column, ascending. The first click on column 0 therefore
    // sorts ascending.
    void Click(int clicked) {
        if (clicked == column) {
            ascending = !ascending;
        } else {
            column = clicked;
            ascending = true;
        }
    }
};

// -1, 0 or +1 for a below, equal to or above b, ascending:
// - integer: the numbers read with ParseNumber;
// - number: the decimal numbers read from the start of the texts (0 when a text
//   does not start with one, so "输入错误" and empty cells compare as 0);
// - text: the texts with ASCII letters upper-cased, byte by byte (UTF-8 byte
//   order, which is code point order).
int CompareCells(std::string_view a, std::string_view b, SortKind kind);
// Upper-cased, byte-by-byte comparison used for the text kind.
int CompareTextCells(std::string_view a, std::string_view b);

// Reorders `order` (row indices in the list's current order) by a per-row key,
// ascending or descending. Rows that compare equal keep their current order.
void SortOrderByKey(std::vector<int>& order, const std::vector<std::int64_t>& keyOfRow, bool ascending);

// The same with the text kind; textOf(row) gives a row's cell text.
template <class TextOf>
void SortOrderByText(std::vector<int>& order, TextOf&& textOf, bool ascending);

}  // namespace mirelk

#include <algorithm>

template <class TextOf>
void mirelk::SortOrderByText(std::vector<int>& order, TextOf&& textOf, bool ascending) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = CompareTextCells(textOf(a), textOf(b));
        return ascending ? c < 0 : c > 0;
    });
}
