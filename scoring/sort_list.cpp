/*
 * Compares cells according to the kind of their column and rearranges a row order through integer
 * keys. Both directions use a stable sort, so rows tied on the new key keep the arrangement left
 * by earlier sorts.
 */
#include "scoring/sort_list.h"

#include "core/decimal_text.h"
#include "core/text.h"

namespace mirelk {

namespace {
template <class T>
int Sign(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The cast comes first because a signed char would make UTF-8 bytes above 127 negative and place
// them before ASCII.
unsigned char Upper(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}
}  // namespace

int CompareTextCells(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char x = Upper(a[i]), y = Upper(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // When the shared length matches, the shorter text comes first, so "ab" against "ABC" gives
    // -1.
    return Sign(a.size(), b.size());
}

int CompareCells(std::string_view a, std::string_view b, SortKind kind) {
    switch (kind) {
        case SortKind::Integer: return Sign(ParseNumber(a), ParseNumber(b));
        case SortKind::Number: return Sign(ReadLeadingDecimal(a), ReadLeadingDecimal(b));
        case SortKind::Text: break;
    }
    return CompareTextCells(a, b);
}

void SortOrderByKey(std::vector<int>& order, const std::vector<std::int64_t>& keyOfRow, bool ascending) {
    // Keys next to their rows: a million rows sort without chasing the key table.
    struct Keyed {
        std::int64_t key;
        int row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(order.size());
    for (int row : order) keyed.push_back({keyOfRow[static_cast<size_t>(row)], row});
    // Descending has its own comparison because reversing an ascending result would also reverse
    // ties.
    if (ascending)
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    for (size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].row;
}

}  // namespace mirelk
