#pragma once
// The "序号" column of a long list: at least its set width, and as wide as the
// list's largest row number needs, so five, six or seven digits show whole.

class QTableView;
class QString;

namespace mirelk {

// Keeps `column` of `view` fitted to the row numbers of the view's model (set
// before the call), now and whenever the number of rows changes.
void KeepRowNumberColumnFitted(QTableView* view, int column, int minimumWidth);

// The width `column` of `view` needs to show `text` unclipped in a cell.
int CellWidthFor(const QTableView* view, const QString& text);

}  // namespace mirelk
