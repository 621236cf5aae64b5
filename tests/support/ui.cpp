/*
 * Drives windows in tests the way user input reaches them: mouse and key messages sent or posted
 * straight to a window or to the focus, or real keystrokes injected through SendInput, each
 * followed by a pump of the messages they caused. The two list-box clicks share one helper that
 * aims at the middle of a line, and both keystroke helpers build their records with keyInput.
 * Other helpers bring a window to the front, map its rectangle into its parent and copy back its
 * pixels. Nothing is kept between calls; the Shift state that pressKeyAtFocus forces is put back
 * before it returns.
 */
#include "tests/support/ui.h"

#include <iterator>
#include <vector>

#include "framework/window.h"
#include "tests/support/wait.h"

namespace support {

namespace {

// Aims at the centre of the line's rectangle, e.g. a rectangle of {0, 32, 352, 48} gives (176,
// 40). The double click follows a full single click because Windows reports one as down, up,
// double-click, up. The keys go into wParam, so the list box reads Ctrl or Shift as held.
void pressLine(HWND list, int line, WPARAM keys, bool doubleClick) {
  RECT rect{};
  SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&rect));
  const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  SendMessageA(list, WM_LBUTTONUP, keys, at);
  if (doubleClick) {
    SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON | keys, at);
    SendMessageA(list, WM_LBUTTONUP, keys, at);
  }
  pumpMessages();
}

}  // namespace

void click(HWND window, int x, int y, WPARAM keys) {
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
  SendMessageA(window, WM_LBUTTONUP, keys, MAKELPARAM(x, y));
  pumpMessages();
}

void clickListLine(HWND list, int line, bool doubleClick) { pressLine(list, line, 0, doubleClick); }

void clickListLineHolding(HWND list, int line, WPARAM keys) { pressLine(list, line, keys, false); }

void chooseMenuItem(const fw::MenuItem& item) {
  PostMessageA(item.window().handle(), WM_COMMAND, MAKEWPARAM(item.command(), 0), 0);
  pumpMessages();
}

void pressKeyAtFocus(int key, bool shift) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  // Shift is set in this thread's key state, not posted as a key, so a GetKeyState check made
  // while the keystroke is handled sees it down; the saved byte restores whatever Shift was
  // before.
  const BYTE before = state[VK_SHIFT];
  if (shift) {
    state[VK_SHIFT] |= 0x80;
    SetKeyboardState(state);
  }
  const HWND focus = GetFocus();
  // An lParam of 1 is a repeat count of 1; 0xC0000001 on the release adds the previous-state and
  // transition bits that a real key release carries.
  PostMessageA(focus, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
  PostMessageA(focus, WM_KEYUP, static_cast<WPARAM>(key), static_cast<LPARAM>(0xC0000001u));
  pumpMessages();
  if (shift) {
    state[VK_SHIFT] = before;
    SetKeyboardState(state);
  }
}

namespace {

INPUT keyInput(int code, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = static_cast<WORD>(code);
  // Both the virtual key and its scan code are filled in, so a program that reads either one sees
  // the same key.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(static_cast<UINT>(code), MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void typeChord(std::initializer_list<int> keys) {
  std::vector<INPUT> inputs;
  for (int code : keys) inputs.push_back(keyInput(code, false));
  // Releases walk the list backwards, so {VK_MENU, 'F'} becomes Alt down, F down, F up, Alt up,
  // all in one SendInput call.
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) inputs.push_back(keyInput(*it, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  pumpMessages(30);
}

void typeKeys(std::initializer_list<int> keys, bool shift) {
  auto key = keyInput;
  for (int code : keys) {
    std::vector<INPUT> inputs;
    if (shift) inputs.push_back(key(VK_SHIFT, false));
    inputs.push_back(key(code, false));
    inputs.push_back(key(code, true));
    if (shift) inputs.push_back(key(VK_SHIFT, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Each keystroke handled before the next, as a typist's would be.
    pumpMessages(30);
  }
}

bool bringToFront(HWND window) {
  // At most three requests, each followed by a waitUntil of 500 for the foreground to change
  // before the next one is made.
  for (int attempt = 0; attempt < 3; ++attempt) {
    SetForegroundWindow(window);
    if (waitUntil([&] { return GetForegroundWindow() == window; }, 500)) return true;
  }
  return false;
}

RECT rectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // Both corners are converted as two POINTs; a window with no parent gets a null handle here and
  // keeps screen coordinates.
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

Pixels readPixels(HWND window, int left, int top, int width, int height) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pixels pixels{width, height, std::vector<uint32_t>(static_cast<std::size_t>(width) * height)};
  HDC dc = GetDC(window);
  HDC memory = CreateCompatibleDC(dc);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;   // rows top first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  // A 32-bit DIB with a negative height is top-down, so its rows come in the same order as Pixels
  // and can be copied index for index.
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, dc, left, top, SRCCOPY);
  // Makes sure the BitBlt has finished writing into the section's bits before they are read.
  GdiFlush();
  const auto* source = static_cast<const uint32_t*>(bits);
  // The top byte is not part of the colour and is masked off, e.g. 0xFF336699 reads as 0x336699.
  for (std::size_t i = 0; i < pixels.values.size(); ++i) pixels.values[i] = source[i] & 0xFFFFFF;
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, dc);
  return pixels;
}

}  // namespace support
