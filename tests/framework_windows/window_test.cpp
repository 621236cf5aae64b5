// Windows as a whole: loading, start state, size events, Esc, key strokes,
// destruction.
#include <gtest/gtest.h>

#include "framework/window.h"
#include "tests/framework_windows/pictures/pictures.h"
#include "tests/framework_windows/window_test_support.h"
#include "tests/support/ui.h"
#include "tests/support/wait.h"

using wintest::events;
using wintest::log;

namespace {

// Declared ahead because the button below names it before PlainWindow is complete, while its body
// needs the whole type to call destroyWindow<PlainWindow>.
void closeFromButton();

// Describes no border, so the window has no caption, and its outer size equals its inner 400 ×
// 300. Each handler logs to the shared event list, which the tests compare as whole sequences.
struct PlainWindow : fw::Window {
  PlainWindow()
      : Window({.left = 120, .top = 80, .width = 400, .height = 300, .caption = "普通窗口",
                .onCreated = [] { log("created"); },
                .onDestroying = [] { log("destroying"); },
                .onSizeChanged = [] { log("size"); },
                .onKeyStroke = [](int key, int) { log("stroke " + std::to_string(key)); }}) {}
  // A click destroys the very window the button sits in, so the click handler runs while its own
  // window is being taken down. The expected order is "close clicked", then "destroying".
  fw::PictureButton 关闭按钮{this, {.left = 383, .top = 0, .width = 17, .height = 16, .picture = pictures::cross,
                                    .onClick = closeFromButton}};
  // Serves as the unit with the focus: key messages are sent here to show they count for the whole
  // window.
  fw::ListBox 列表框{this, {.left = 10, .top = 30, .width = 200, .height = 100}};
};

void closeFromButton() {
  log("close clicked");
  fw::destroyWindow<PlainWindow>();
}

// With opensCentred the left and top of 50 are ignored. With escCloses an Esc on any of its units
// destroys it.
struct CentredWindow : fw::Window {
  CentredWindow()
      : Window({.left = 50, .top = 50, .width = 242, .height = 377, .caption = "居中",
                .opensCentred = true, .escCloses = true, .onDestroying = [] { log("destroying"); }}) {}
  fw::ListBox 列表框{this, {.left = 0, .top = 24, .width = 241, .height = 200}};
};

// FixedSingle gives a title bar, and its width and height describe the outer size, so the inner
// area is smaller.
struct FramedWindow : fw::Window {
  FramedWindow()
      : Window({.left = 50, .top = 50, .width = 380, .height = 245, .caption = "有边框",
                .border = fw::Border::FixedSingle, .minimizeBox = true, .opensCentred = true}) {}
  fw::Label 标签1{this, {.left = 3, .top = 8, .width = 368, .height = 100, .caption = "简介"}};
};

// Destroys itself from inside onCreated, so the load that created it finds nothing open and
// reports failure.
struct SelfDestroyingWindow : fw::Window {
  SelfDestroyingWindow()
      : Window({.width = 100, .height = 100,
                .onCreated = [] { fw::destroyWindow<SelfDestroyingWindow>(); }}) {}
};

// Counts the exact matches, since a bool added to an int counts as 0 or 1.
int count(const std::string& event) {
  int n = 0;
  for (const auto& e : events()) n += e == event;
  return n;
}

// The desktop without the taskbar; a maximised window is expected to fill this rather than the
// whole screen.
RECT workArea() {
  RECT area;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

}  // namespace

TEST(WindowLoading, CreatesOnceShowsAndActivatesTheOpenWindowWithoutASecondCreatedEvent) {
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  PlainWindow* window = fw::openWindow<PlainWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window->handle()));
  EXPECT_EQ(GetWindow(window->handle(), GW_OWNER), nullptr);
  EXPECT_EQ(window->caption(), "普通窗口");
  EXPECT_EQ(window->left(), 120);
  EXPECT_EQ(window->top(), 80);
  // Created runs before the first show, whose size event follows it.
  EXPECT_EQ(events(), (std::vector<std::string>{"created", "size"}));

  // A second load of an open window only activates it: the same object comes back and no second
  // "created" is logged.
  EXPECT_TRUE(fw::loadWindow<PlainWindow>());
  EXPECT_EQ(fw::openWindow<PlainWindow>(), window);
  EXPECT_EQ(count("created"), 1);
  EXPECT_EQ(GetForegroundWindow(), window->handle());

  // Loading a minimised window brings it back to the normal state, still without re-creating it.
  window->setStartState(fw::kStateMinimised);
  EXPECT_TRUE(fw::loadWindow<PlainWindow>());
  EXPECT_EQ(window->startState(), fw::kStateNormal);
  EXPECT_EQ(count("created"), 1);
}

TEST(WindowLoading, DestroyRunsTheDestroyingEventAndALaterLoadCreatesAgain) {
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  HWND first = fw::openWindow<PlainWindow>()->handle();
  fw::destroyWindow<PlainWindow>();
  EXPECT_FALSE(fw::isWindowOpen<PlainWindow>());
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(count("destroying"), 1);

  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  EXPECT_EQ(count("created"), 2);
}

TEST(WindowLoading, AWindowClosedByItsOwnButtonIsGoneAfterTheClick) {
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  HWND button = fw::openWindow<PlainWindow>()->关闭按钮.handle();
  support::click(button, 5, 5);
  EXPECT_FALSE(fw::isWindowOpen<PlainWindow>());
  EXPECT_EQ(events(), (std::vector<std::string>{"created", "size", "close clicked", "destroying"}));
  support::pumpMessages(50);
}

TEST(WindowLoading, AWindowItsCreatedEventDestroysIsNotOpenAndTheLoadFails) {
  EXPECT_FALSE(fw::loadWindow<SelfDestroyingWindow>());
  EXPECT_FALSE(fw::isWindowOpen<SelfDestroyingWindow>());
}

TEST(WindowLoading, ACentredWindowIgnoresItsLeftAndTopAndEscClosesIt) {
  ASSERT_TRUE(fw::loadWindow<CentredWindow>());
  CentredWindow* window = fw::openWindow<CentredWindow>();
  // The position comes from the screen size alone. For example, on a 1920-wide screen the left is
  // (1920 − 242) / 2 = 839.
  EXPECT_EQ(window->left(), (GetSystemMetrics(SM_CXSCREEN) - 242) / 2);
  EXPECT_EQ(window->top(), (GetSystemMetrics(SM_CYSCREEN) - 377) / 2);
  // Esc reaches whichever unit has the focus.
  wintest::send(window->列表框.handle(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_FALSE(fw::isWindowOpen<CentredWindow>());
  EXPECT_EQ(count("destroying"), 1);
}

TEST(WindowLoading, EscDoesNotCloseAWindowThatDoesNotAskForIt) {
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  wintest::send(fw::openWindow<PlainWindow>()->列表框.handle(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_TRUE(fw::isWindowOpen<PlainWindow>());
}

// A stroke needs the press and the release of the same key, both within this window. F3 is 114 and
// 'A' is 65.
TEST(WindowKeys, AKeyPressedAndReleasedInTheWindowIsAStrokeAndAReleaseAloneIsNone) {
  ASSERT_TRUE(fw::loadWindow<CentredWindow>());
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  const HWND list = fw::openWindow<PlainWindow>()->列表框.handle();
  const HWND surface = fw::openWindow<PlainWindow>()->handle();
  const HWND elsewhere = fw::openWindow<CentredWindow>()->列表框.handle();
  struct Key {
    HWND to;
    UINT message;
    WPARAM key;
  };
  const struct {
    const char* name;
    std::vector<Key> keys;
    std::vector<std::string> wanted;
  } cases[] = {
      {"on a unit", {{list, WM_KEYDOWN, VK_F3}, {list, WM_KEYUP, VK_F3}}, {"stroke 114"}},
      {"on the window itself", {{surface, WM_KEYDOWN, VK_F3}, {surface, WM_KEYUP, VK_F3}}, {"stroke 114"}},
      {"a system key", {{list, WM_SYSKEYDOWN, 'A'}, {list, WM_SYSKEYUP, 'A'}}, {"stroke 65"}},
      {"held down, then released",
       {{list, WM_KEYDOWN, VK_F3}, {list, WM_KEYDOWN, VK_F3}, {list, WM_KEYUP, VK_F3}, {list, WM_KEYUP, VK_F3}},
       {"stroke 114"}},
      {"released alone", {{list, WM_KEYUP, VK_F3}}, {}},
      {"pressed in another window", {{elsewhere, WM_KEYDOWN, VK_F3}, {list, WM_KEYUP, VK_F3}}, {}},
      {"another key released", {{list, WM_KEYDOWN, VK_F3}, {list, WM_KEYUP, VK_F4}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events().clear();
    for (const Key& k : c.keys) {
      const bool up = k.message == WM_KEYUP || k.message == WM_SYSKEYUP;
      // 0xC0000001 sets the release bits of a key-up (previous state down, transition up) with a
      // repeat count of 1. Presses send a plain repeat count of 1.
      wintest::send(k.to, k.message, k.key, up ? static_cast<LPARAM>(0xC0000001u) : 1);
    }
    EXPECT_EQ(events(), c.wanted);
  }
}

TEST(WindowGeometry, ABorderlessWindowsOuterSizeIsItsInnerSizeAndSizeEventsFollowRealChanges) {
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  PlainWindow* window = fw::openWindow<PlainWindow>();
  RECT client;
  GetClientRect(window->handle(), &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_EQ(GetWindowLongPtrA(window->handle(), GWL_STYLE) & WS_CAPTION, 0);
  events().clear();

  // Setting the same width raises no size event. The two real changes then raise one each.
  window->setWidth(400);  // unchanged
  EXPECT_TRUE(events().empty());
  window->setWidth(500);
  window->setHeight(320);
  EXPECT_EQ(count("size"), 2);
  EXPECT_EQ(window->width(), 500);
  EXPECT_EQ(window->height(), 320);
  // Changing position and size together still raises only one size event, taking the count from 2
  // to 3.
  window->setBounds(10, 20, 300, 200);
  EXPECT_EQ(count("size"), 3);
  EXPECT_EQ(window->left(), 10);
  EXPECT_EQ(window->top(), 20);
}

TEST(WindowGeometry, AFixedSingleWindowHasATitleBarAndItsDescribedOuterSize) {
  ASSERT_TRUE(fw::loadWindow<FramedWindow>());
  FramedWindow* window = fw::openWindow<FramedWindow>();
  const LONG_PTR style = GetWindowLongPtrA(window->handle(), GWL_STYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_NE(style & WS_MINIMIZEBOX, 0);
  EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
  EXPECT_EQ(style & WS_THICKFRAME, 0);
  EXPECT_EQ(window->width(), 380);
  EXPECT_EQ(window->height(), 245);
  RECT client;
  GetClientRect(window->handle(), &client);
  // The title bar and frame take part of the described 245, so the inner height is less.
  EXPECT_LT(client.bottom, 245);
}

// In these tests 3 fills the work area, 1 centres, and 0 restores the bounds held before.
TEST(WindowStartState, ReadsAndWritesMinimisedMaximisedIntoTheWorkAreaAndNormal) {
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  PlainWindow* window = fw::openWindow<PlainWindow>();
  EXPECT_EQ(window->startState(), 0);

  window->setStartState(2);
  EXPECT_EQ(window->startState(), 2);
  window->setStartState(0);
  EXPECT_EQ(window->startState(), 0);
  EXPECT_EQ(window->left(), 120);
  EXPECT_EQ(window->width(), 400);

  window->setStartState(3);
  EXPECT_EQ(window->startState(), 3);
  const RECT area = workArea();
  EXPECT_EQ(window->left(), area.left);
  EXPECT_EQ(window->top(), area.top);
  EXPECT_EQ(window->width(), area.right - area.left);
  EXPECT_EQ(window->height(), area.bottom - area.top);

  // The bounds from before maximising are kept, so returning to 0 brings back 120, 80, 400 × 300.
  window->setStartState(0);
  EXPECT_EQ(window->startState(), 0);
  EXPECT_EQ(window->left(), 120);
  EXPECT_EQ(window->top(), 80);
  EXPECT_EQ(window->width(), 400);
  EXPECT_EQ(window->height(), 300);
}

// Centring uses the current size. With a width of 401 on a 1920-wide screen, the left becomes
// (1920 − 401) / 2 = 759, and the top uses the unchanged height of 300.
TEST(WindowStartState, CentringKeepsTheSizeRestoresFirstAndLeavesAHiddenWindowWhereItIs) {
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  PlainWindow* window = fw::openWindow<PlainWindow>();
  const int cx = GetSystemMetrics(SM_CXSCREEN);
  const int cy = GetSystemMetrics(SM_CYSCREEN);
  window->setWidth(401);
  window->setStartState(1);
  EXPECT_EQ(window->left(), (cx - 401) / 2);
  EXPECT_EQ(window->top(), (cy - 300) / 2);
  EXPECT_EQ(window->width(), 401);

  window->setLeft(5);
  // From maximised, centring first restores the normal size and then centres it. The state then
  // reads 0, not 1, so centring acts on the bounds without being kept as a state.
  window->setStartState(3);
  window->setStartState(1);
  EXPECT_EQ(window->startState(), 0);
  EXPECT_EQ(window->left(), (cx - 401) / 2);
  EXPECT_EQ(window->width(), 401);

  // A hidden window is not moved by centring: its left stays 7 and it stays hidden until it is
  // shown again.
  window->setLeft(7);
  window->setVisible(false);
  window->setStartState(1);
  EXPECT_EQ(window->left(), 7);
  EXPECT_FALSE(window->visible());
  window->setVisible(true);
  EXPECT_TRUE(IsWindowVisible(window->handle()));
}

// Not described in PlainWindow, so drag-to-move starts off.
TEST(WindowDragToMove, IsTheDescribedValueAndCanBeSwitched) {
  ASSERT_TRUE(fw::loadWindow<PlainWindow>());
  PlainWindow* window = fw::openWindow<PlainWindow>();
  EXPECT_FALSE(window->dragToMove());
  window->setDragToMove(true);
  EXPECT_TRUE(window->dragToMove());
}
