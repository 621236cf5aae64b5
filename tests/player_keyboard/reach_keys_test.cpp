// The menus and windows a user reaches and leaves with the keyboard alone, with
// real keys through the system's input: the menu keys on the video, Esc and F3
// in the windows the main window opens, Enter on a list that has 确定. The
// menus are the system's own; the modal seam records where each was placed.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine_items.h"
#include "player/playback/playback.h"
#include "player/windows/about/about_window.h"
#include "player/windows/audio_device/audio_device_window.h"
#include "player/windows/dlna/dlna_window.h"
#include "player/windows/playlist/playlist_window.h"
#include "tests/player_system/live_test.h"
#include "tests/support/ui.h"
#include "tests/support/wait.h"

namespace keyboard {
namespace {

using support::typeChord;
using support::typeKeys;

using Call = support::ScriptedSeam::Call;

RECT screenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// Once the menu is open, the key is pressed in it; looks again for a while.
void pressInMenuWhenOpen(WPARAM key, int looks = 20) {
  support::after(100, [key, looks] {
    HWND menu = support::findThreadWindow("#32768");
    if (menu == nullptr) {
      if (looks > 1) pressInMenuWhenOpen(key, looks - 1);
      return;
    }
    PostMessageA(menu, WM_KEYDOWN, key, 0);
    PostMessageA(menu, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  });
}

class ReachKeys : public system_test::LiveTest {
 protected:
  ::testing::AssertionResult inFront(const fw::Window& w) {
    if (support::bringToFront(w.handle())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window does not come to the front";
  }
  // The main window in front, the focus on the video, as a click there leaves it.
  void onTheVideo() {
    ASSERT_TRUE(inFront(window()));
    SetFocus(engine().getWindow());
  }
  std::vector<Call> menusShown() const {
    std::vector<Call> menus;
    for (const Call& call : seam.calls)
      if (call.kind == Call::Menu) menus.push_back(call);
    return menus;
  }
};

TEST_F(ReachKeys, MenuKeysOnTheVideoOpenTheMenuAClickOpensThereOrBesideWhatTheyOpenFor) {
  const RECT video = screenRect(engine().getWindow());
  const RECT logo = screenRect(window().图形按钮1.handle());
  const RECT main = screenRect(window().handle());
  const POINT overVideo{(video.left + video.right) / 2, (video.top + video.bottom) / 2};
  const POINT away{main.left / 2, main.top / 2};
  ASSERT_GT(main.left, 1) << "no room beside the main window for the pointer";
  ASSERT_GT(main.top, 1);
  POINT pointerBefore{};
  GetCursorPos(&pointerBefore);

  const struct {
    const char* keys;
    std::function<void()> press;
    POINT pointer;
    const char* menu;   // nullptr: none opens
    POINT at;           // the menu's top-left corner
  } cases[] = {
      // 操作 where a right click there opens it, or at the video's corner.
      {"Shift+F10 over the video", [] { typeKeys({VK_F10}, true); }, overVideo, "操作",
       {overVideo.x + 3, overVideo.y + 3}},
      {"Shift+F10, the pointer away", [] { typeKeys({VK_F10}, true); }, away, "操作",
       {video.left + 3, video.top + 3}},
      {"the Menu key over the video", [] { typeKeys({VK_APPS}); }, overVideo, "操作",
       {overVideo.x + 3, overVideo.y + 3}},
      {"the Menu key, the pointer away", [] { typeKeys({VK_APPS}); }, away, "操作",
       {video.left + 3, video.top + 3}},
      // 文件 below the logo, wherever the pointer is.
      {"F10", [] { typeKeys({VK_F10}); }, overVideo, "文件", {logo.left, logo.bottom}},
      {"F10, the pointer away", [] { typeKeys({VK_F10}); }, away, "文件", {logo.left, logo.bottom}},
      {"Alt+F", [] { typeChord({VK_MENU, 'F'}); }, overVideo, "文件", {logo.left, logo.bottom}},
      // Keys that were never menu keys stay so.
      {"F alone", [] { typeKeys({'F'}); }, overVideo, nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    onTheVideo();
    SetCursorPos(c.pointer.x, c.pointer.y);
    seam.calls.clear();
    if (c.menu != nullptr) pressInMenuWhenOpen(VK_ESCAPE);
    c.press();
    support::waitUntil([] { return !support::pendingAfter(); }, 3000);
    const std::vector<Call> menus = menusShown();
    if (c.menu == nullptr) {
      EXPECT_TRUE(menus.empty()) << menus.front().text;
      continue;
    }
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].text, c.menu);
    EXPECT_EQ(menus[0].at.x, c.at.x);
    EXPECT_EQ(menus[0].at.y, c.at.y);
    EXPECT_EQ(menus[0].flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_BOTTOMALIGN), 0u);
    EXPECT_EQ(support::findThreadWindow("#32768"), nullptr) << "Esc left the menu open";
  }
  SetCursorPos(pointerBefore.x, pointerBefore.y);
}

TEST_F(ReachKeys, AnItemOfTheMenuAltFOpensIsChosenWithItsLetter) {
  onTheVideo();
  pressInMenuWhenOpen('E');   // 关于Quorle(&E)
  typeChord({VK_MENU, 'F'});
  support::waitUntil([] { return !support::pendingAfter(); }, 3000);
  support::pumpMessages(30);
  EXPECT_NE(fw::openWindow<player::AboutWindow>(), nullptr);
}

TEST_F(ReachKeys, EscAndF3CloseTheWindowsAsTheirCloseButtonsDo) {
  standin::setConfig("renderers", "TV;uuid-1");
  standin::setConfig("discoveryDelay", "0");
  auto byF3OnTheVideo = [&]() -> fw::Window* {
    onTheVideo();
    typeKeys({VK_F3});
    return player::openPlaylistWindow();
  };
  const struct {
    const char* name;
    std::function<fw::Window*()> open;
    int key;
    bool closes;
  } cases[] = {
      {"playlist opened by F3 on the video, Esc", byF3OnTheVideo, VK_ESCAPE, true},
      {"playlist opened by F3 on the video, F3", byF3OnTheVideo, VK_F3, true},
      {"playlist opened from its menu item, F3",
       [&] {
         support::chooseMenuItem(window().显示播放列表);
         return player::openPlaylistWindow();
       },
       VK_F3, true},
      // F3 on the duration slider opens it on the key's press: the release
      // that follows in the window is no F3 pressed there.
      {"playlist opened by F3 on the duration slider, nothing more",
       [&]() -> fw::Window* {
         onTheVideo();
         SetFocus(window().时长滑块条.handle());
         typeKeys({VK_F3});
         return player::openPlaylistWindow();
       },
       0, false},
      {"DLNA, Esc",
       [&] {
         support::chooseMenuItem(window().播放到DLNA设备);
         return fw::openWindow<player::DlnaWindow>();
       },
       VK_ESCAPE, true},
      {"audio device, Esc",
       [&] {
         support::chooseMenuItem(window().选择声音输出设备);
         return fw::openWindow<player::AudioDeviceWindow>();
       },
       VK_ESCAPE, true},
      {"live channels, Esc",
       [&]() -> fw::Window* {
         toggleReadout();   // the gesture that opens it works while the readout is on
         unlock();
         return live();
       },
       VK_ESCAPE, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fw::Window* w = c.open();
    ASSERT_NE(w, nullptr);
    const HWND opened = w->handle();
    ASSERT_TRUE(inFront(*w));
    seam.calls.clear();
    clearJournal();
    if (c.key != 0) typeKeys({c.key});
    support::pumpMessages(100);
    EXPECT_EQ(IsWindow(opened) == FALSE, c.closes);
    // Nothing chosen, nothing asked, and no key reached the video to open the
    // playlist window again.
    EXPECT_TRUE(seam.calls.empty());
    EXPECT_TRUE(itemsSet(engine::kDlnaRenderer).empty());
    EXPECT_TRUE(itemsSet(engine::kAudioDevice).empty());
    if (c.closes) {
      EXPECT_EQ(player::openPlaylistWindow(), nullptr);
    }
    EXPECT_FALSE(player::playlistWindowOpen);
    if (IsWindow(opened)) w->destroy();
    support::pumpMessages(30);
  }
  // Closed from within, the playlist window opens again with the next F3 on the video.
  byF3OnTheVideo();
  typeKeys({VK_F3});
  ASSERT_EQ(player::openPlaylistWindow(), nullptr);
  EXPECT_NE(byF3OnTheVideo(), nullptr);
}

TEST_F(ReachKeys, EnterOnAListLineDoesWhatOkDoes) {
  standin::setConfig("renderers", "TV;uuid-1|Box;uuid-2");
  standin::setConfig("discoveryDelay", "0");
  standin::setConfig("devices", "扬声器;耳机");
  auto dlna = [&]() -> fw::Window* {
    support::chooseMenuItem(window().播放到DLNA设备);
    auto* w = fw::openWindow<player::DlnaWindow>();
    if (w != nullptr) support::waitUntil([w] { return w->列表框1.count() == 2; }, 3000);
    return w;
  };
  auto audioDevice = [&]() -> fw::Window* {
    support::chooseMenuItem(window().选择声音输出设备);
    return fw::openWindow<player::AudioDeviceWindow>();
  };
  const struct {
    const char* name;
    std::function<fw::Window*()> open;
    bool selectSecond;
    int item;   // the engine item 确定 sets
    std::vector<std::string> set;
    std::string message;
    bool closes;
  } cases[] = {
      {"DLNA, the second line", dlna, true, engine::kDlnaRenderer, {"uuid-2"},
       "当前选中的设备：\r\nBox;uuid-2", true},
      {"DLNA, no line selected", dlna, false, engine::kDlnaRenderer, {}, "请选择设备！", false},
      {"audio device, the second line", audioDevice, true, engine::kAudioDevice, {"耳机"},
       "输出设备已更改为：\r\n耳机\r\n\r\n将在播放下一个文件时生效！", true},
      {"audio device, no line selected", audioDevice, false, engine::kAudioDevice, {}, "请选择设备！", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fw::Window* w = c.open();
    ASSERT_NE(w, nullptr);
    const HWND opened = w->handle();
    ASSERT_TRUE(inFront(*w));   // the focus on the list, the first of its Tab order
    if (c.selectSecond) typeKeys({VK_HOME, VK_DOWN});
    seam.calls.clear();
    clearJournal();
    typeKeys({VK_RETURN});
    EXPECT_EQ(itemsSet(c.item), c.set);
    EXPECT_EQ(seam.messageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(IsWindow(opened) == FALSE, c.closes);
    if (IsWindow(opened)) w->destroy();
    support::pumpMessages(30);
  }
}

}  // namespace
}  // namespace keyboard
