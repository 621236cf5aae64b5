/*
 * Menu items form a tree through parent pointers: each item adds itself to its parent's children
 * and gets a command number from its window. Setters store the new state, then have the window
 * rebuild its menu bar when that change can show there. Each pop-up builds a fresh Win32 menu from
 * the visible children, shows it through the modal seam and destroys it afterwards. choose runs
 * onClick only while the item is enabled.
 */
#include "framework/menu.h"

#include "framework/modal.h"
#include "framework/window.h"

namespace fw {

MenuItem::MenuItem(Window* window, MenuItemDescription d)
    : Unit(window, UnitPlacement{d.parent, 0, 0, 0, 0, d.visible, d.enabled}),
      description_(std::move(d)),
      parentItem_(description_.parent),
      checked_(description_.checked) {
  caption_ = description_.caption;
  // Children are listed in the order they were constructed, which is the order they appear in
  // their menu.
  if (parentItem_ != nullptr) parentItem_->children_.push_back(this);
  command_ = window->registerCommand(this);
}

MenuItem::~MenuItem() = default;

void MenuItem::createHandle() {}

void MenuItem::setChecked(bool checked) {
  checked_ = checked;
  updateMenuBar();
}

void MenuItem::setCaption(const Text& caption) {
  caption_ = caption;
  updateMenuBar();
}

void MenuItem::setVisible(bool visible) {
  stored_.visible = visible;
  updateMenuBar();
}

void MenuItem::setEnabled(bool enabled) {
  stored_.enabled = enabled;
  updateMenuBar();
}

void MenuItem::updateMenuBar() {
  // Pop-up menus are built anew at each show; only a menu bar on screen needs it now.
  const MenuItem* top = this;
  while (top->parentItem_ != nullptr) top = top->parentItem_;
  // A top-level item always rebuilds on its own change, so one that was just hidden leaves the bar
  // at once.
  if (top->visible() || top == this) window_->rebuildMenuBar();
}

void MenuItem::choose() {
  if (enabled()) description_.onClick();
}

void MenuItem::appendTo(HMENU menu) const {
  // A separator takes no command, check or grayed state.
  if (caption_ == "-") {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  UINT flags = MF_STRING;
  if (checked_) flags |= MF_CHECKED;
  if (!enabled()) flags |= MF_GRAYED;
  bool hasVisibleChild = false;
  for (const MenuItem* child : children_) hasVisibleChild = hasVisibleChild || child->visible();
  // An item is a submenu only while at least one child is visible; once all its children are
  // hidden it becomes a plain item that sends command_.
  if (hasVisibleChild) {
    AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(buildMenu()), caption_.c_str());
  } else {
    AppendMenuA(menu, flags, static_cast<UINT_PTR>(command_), caption_.c_str());
  }
}

HMENU MenuItem::buildMenu() const {
  HMENU menu = CreatePopupMenu();
  for (const MenuItem* child : children_) {
    if (child->visible()) child->appendTo(menu);
  }
  return menu;
}

void MenuItem::popUp() {
  POINT cursor;
  GetCursorPos(&cursor);
  popUpAt(cursor.x + 3, cursor.y + 3, TPM_LEFTALIGN | TPM_TOPALIGN);
}

void MenuItem::popUpForTray() {
  HWND owner = window_->handle();
  if (owner == nullptr) return;
  POINT cursor;
  GetCursorPos(&cursor);
  // Without the foreground the menu would not close when the user clicks elsewhere.
  SetForegroundWindow(owner);
  popUpAt(cursor.x - 5, cursor.y - 5, TPM_RIGHTALIGN | TPM_TOPALIGN);
  PostMessageA(owner, WM_NULL, 0, 0);
}

void MenuItem::popUpBelow(const Unit& unit) {
  if (unit.handle() == nullptr) return;
  RECT rect;
  GetWindowRect(unit.handle(), &rect);
  popUpForKey(rect.left, rect.bottom);
}

void MenuItem::popUpOver(HWND area) {
  RECT rect;
  if (area == nullptr || !GetWindowRect(area, &rect)) return;
  POINT at;
  GetCursorPos(&at);
  // When the cursor is outside the area, an area at (100, 200) puts the menu at (103, 203).
  if (!PtInRect(&rect, at)) at = POINT{rect.left, rect.top};
  popUpForKey(at.x + 3, at.y + 3);
}

void MenuItem::popUpForKey(int x, int y) {
  // The character a key such as Alt+F made is still queued; inside the menu it
  // would be taken for an item's access letter.
  MSG typed;
  // A null window empties these characters from the thread's whole queue, not just this window's.
  while (PeekMessageA(&typed, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE)) {
  }
  while (PeekMessageA(&typed, nullptr, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE)) {
  }
  popUpAt(x, y, TPM_LEFTALIGN | TPM_TOPALIGN);
}

void MenuItem::popUpAt(int x, int y, UINT alignment) {
  HWND owner = window_->handle();
  if (owner == nullptr) return;
  HMENU menu = buildMenu();
  modalSeam().popUpMenu({.owner = owner, .menu = menu, .caption = caption_, .x = x, .y = y,
                         .alignment = alignment});
  // Destroying the top menu also frees the submenus appendTo attached to it.
  DestroyMenu(menu);
}

}  // namespace fw
