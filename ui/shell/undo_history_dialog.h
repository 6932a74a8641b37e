#pragma once
// "操作历史": the steps of the page in view, oldest first, under its starting
// point. Choosing a step undoes or redoes every step up to it at once; the list
// follows the page in view and every new step while it is open.

#include <QDialog>

class QUndoGroup;
class QUndoView;

namespace mirelk {

class UndoHistoryDialog : public QDialog {
    Q_OBJECT
public:
    UndoHistoryDialog(QUndoGroup& group, QWidget* parent = nullptr);

    QUndoView* View() const { return view_; }

signals:
    // The player chose a row: the stack now stands after `step` (the row's
    // text, "（起点）" for the start).
    void jumped(const QString& step);

private:
    QUndoView* view_ = nullptr;  // "undoHistoryView"
};

}  // namespace mirelk
