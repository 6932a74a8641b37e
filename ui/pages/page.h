#pragma once
// What the page stack needs from each of its eight pages.

#include <QRect>
#include <QString>
#include <QWidget>

class QUndoStack;

namespace mirelk {
class TicketEdit;
struct GameDescription;
}  // namespace mirelk

namespace mirelk {

class Workspace;

// A page of the window. Every page gets the shared workspace when it is made;
// it reads the history, statistics and settings from there and follows the
// workspace's signals, so the order in which pages are made does not matter.
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(Workspace& workspace, QWidget* parent = nullptr) : QWidget(parent), workspace_(workspace) {}

    // The tooltip the page paints itself at `pos` (a chart column, a trend dot, a
    // recommended number), empty where there is none. `area` gets the rectangle
    // the tip stays for while the pointer is in it.
    virtual QString TipAt(const QPoint& pos, QRect* area = nullptr) const;
    // The undo stack the window's 撤销 and 重做 act on while the page is in
    // view; none for a page without edits of its own.
    virtual QUndoStack* UndoStack() const { return nullptr; }
    // The ticket input box whose edits 撤销 and 重做 act on while the page is in
    // view, for a page whose only edits are those of its box; its commands
    // (清空, 导入, …) are steps of the box like typing.
    virtual TicketEdit* UndoBox() const { return nullptr; }
    // Whether the page serves `game`: a page that does not is not shown while
    // that game is in play, a notice stands in its place (no figure of another
    // game on the screen). 双色球 only, unless the page says otherwise.
    virtual bool ServesGame(const GameDescription& game) const;

protected:
    // The workspace's status line (see StatusLine).
    void ShowStatus(const QString& text) const;
    void ShowWrittenFileStatus(const QString& text, const QString& folder) const;

    // Shows TipAt's tip, so a tip goes as soon as the pointer leaves its area.
    bool event(QEvent* event) override;

    Workspace& workspace_;
};

}  // namespace mirelk
