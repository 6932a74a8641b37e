#pragma once
// A push button that opens a popup menu, with that menu on the accessibility
// bus. Qt leaves popup menus out of the application's tree: a screen reader or
// UI automation could see the button but never find or press the menu's items.
// Here the menu is the button's one accessible child, as a menu is the child of
// its menu bar item.

class QAbstractButton;
class QMenu;

namespace mirelk {

// Names the menu with its title and makes it the accessible child of `button`;
// the menu closes when one of its items runs, however it was pressed.
void ExposePopupMenu(QAbstractButton* button, QMenu* menu);

// From now on, every top-level window of the program (the main window, its
// dialogs, the file dialogs) lists the popup menus opened from it as its last
// accessible children while they are open: the edit fields' right-click menus
// above all, which Qt builds afresh for each click.
void ExposeOpenPopupMenus();

}  // namespace mirelk
