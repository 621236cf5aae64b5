/*
 * Test seams and the RoadTest fixture for the player's road tests. fakeMonitors and fakeCursorY
 * store fake screen data in this file's globals and hook the fw::win routines to read from them.
 * restoreSystemRoutines, called by TearDown, clears all four hooks. SetUp starts the main window,
 * waits out the start-up open, and returns to an idle player with an empty playlist and a clear
 * journal. The remaining helpers write temp media, fill and play the playlist, read APlayer_OpenA
 * calls from the journal, and check whether the control bar is above the video window.
 */
#include "tests/player_road/road_test.h"

#include "engine/engine_items.h"
#include "framework/windows_routines.h"
#include "player/app/app.h"
#include "player/playback/playback.h"
#include "player/sources/sources.h"
#include "player/windows/main/main_window_behaviour.h"
#include "tests/support/instance_event.h"
#include "tests/support/ui.h"

namespace road {
namespace {

// Width of each fake monitor; index i is the device named DISPLAY followed by i + 1.
std::vector<int> monitorWidths;
// -1 makes no monitor fail. The failing index gets neither an enumerated device nor display
// settings.
int failingMonitor = -1;
int cursorY = 0;

int WINAPI fakeGetSystemMetrics(int index) {
  // The monitor count includes a failing monitor. Every other metric goes to the real routine.
  if (index == SM_CMONITORS) return static_cast<int>(monitorWidths.size());
  return GetSystemMetrics(index);
}

BOOL WINAPI fakeEnumDisplayDevicesA(LPCSTR, DWORD index, PDISPLAY_DEVICEA device, DWORD) {
  // Returns FALSE for the failing index as well as past the end, so a caller that stops at the
  // first FALSE never sees monitors after the failing one.
  if (static_cast<int>(index) == failingMonitor || index >= monitorWidths.size()) return FALSE;
  std::string name = "\\\\.\\DISPLAY" + std::to_string(index + 1);
  // lstrcpynA truncates to the buffer size and always writes a terminating null.
  lstrcpynA(device->DeviceName, name.c_str(), sizeof device->DeviceName);
  return TRUE;
}

BOOL WINAPI fakeEnumDisplaySettingsA(LPCSTR name, DWORD, DEVMODEA* mode) {
  // A null name becomes an empty string, which matches no monitor and gives FALSE.
  std::string device = name ? name : "";
  for (std::size_t i = 0; i < monitorWidths.size(); ++i) {
    if (static_cast<int>(i) == failingMonitor) continue;
    // For example, with widths {1920, 1280}, the name ending in DISPLAY2 gets dmPelsWidth 1280.
    if (device == "\\\\.\\DISPLAY" + std::to_string(i + 1)) {
      mode->dmPelsWidth = static_cast<DWORD>(monitorWidths[i]);
      // Only the width differs between monitors; height, frequency and colour depth are fixed.
      mode->dmPelsHeight = 1080;
      mode->dmDisplayFrequency = 60;
      mode->dmBitsPerPel = 32;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL WINAPI fakeGetCursorPos(LPPOINT point) {
  // x stays at 100; only y comes from fakeCursorY.
  point->x = 100;
  point->y = cursorY;
  return TRUE;
}

}  // namespace

// Hooks only the three monitor routines; GetCursorPos is left as it was.
void fakeMonitors(std::vector<int> widths, int failingIndex) {
  monitorWidths = std::move(widths);
  failingMonitor = failingIndex;
  fw::win::GetSystemMetrics.replaceForTests(fakeGetSystemMetrics);
  fw::win::EnumDisplayDevicesA.replaceForTests(fakeEnumDisplayDevicesA);
  fw::win::EnumDisplaySettingsA.replaceForTests(fakeEnumDisplaySettingsA);
}

void fakeCursorY(int y) {
  cursorY = y;
  fw::win::GetCursorPos.replaceForTests(fakeGetCursorPos);
}

// Clears all four hooks whether or not the test set them, so the same cleanup serves every test.
void restoreSystemRoutines() {
  fw::win::GetSystemMetrics.replaceForTests(nullptr);
  fw::win::EnumDisplayDevicesA.replaceForTests(nullptr);
  fw::win::EnumDisplaySettingsA.replaceForTests(nullptr);
  fw::win::GetCursorPos.replaceForTests(nullptr);
}

void RoadTest::SetUp() {
  support::keepInstanceEventToThisProcess();
  standin::resetConfig();
  standin::useManualClock(true);
  player::initGlobals();
  // The window must load and the engine must be ready before anything below can touch them.
  ASSERT_TRUE(fw::loadWindow<player::MainWindow>());
  ASSERT_NE(player::engineReady, 0);
  // Start-up took this test program's own arguments for a media path and
  // opened it; let that run its course, then start from an idle player.
  settle();
  // Closing and then settling again lets the close's effects finish before the playlist is reset.
  engine().close();
  settle();
  player::playlist.clear();
  // Entries are numbered from 1 (see playIndex), so 0 names no entry.
  player::playlist.setCurrent(0);
  player::openPending = 0;
  player::reachedByNext = 0;
  window().时钟_销毁提示文本.setInterval(0);
  window().时钟_标记播放进度.setInterval(0);
  // The failed open of those arguments left a move waiting.
  window().时钟_打开失败.setInterval(0);
  // Cleared last, so the journal holds only calls made by the test body.
  clearJournal();
}

void RoadTest::TearDown() { restoreSystemRoutines(); }

std::string RoadTest::file(const std::string& name, const std::string& bytes) {
  std::string path = temp.file(name);
  // EXPECT rather than ASSERT, so the path is still returned and the test goes on after a failed
  // write.
  EXPECT_TRUE(support::writeFile(path, bytes)) << path;
  return path;
}

std::string RoadTest::wav(const std::string& name, uint32_t milliseconds) {
  return file(name, wavOfMs(milliseconds));
}

void RoadTest::setPlaylist(std::initializer_list<std::string> entries, int index) {
  player::playlist.replaceAll(fw::TextArray(entries.begin(), entries.end()));
  player::playlist.setCurrent(index);
}

::testing::AssertionResult RoadTest::playIndex(int index) {
  player::playlist.setCurrent(index);
  // Index 1 reads entries()[0]; an index outside the list throws from at().
  const std::string entry = player::playlist.entries().at(static_cast<std::size_t>(index - 1));
  player::playEntry(entry);
  settle();
  // Succeeds only if the engine reads kPlaying after settling. The failure message names the entry
  // and the state it did reach.
  if (engine().getState() == engine::kPlaying) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << entry << " is not playing (state "
                                       << engine().getState() << ")";
}

std::vector<std::string> RoadTest::opened() {
  std::vector<std::string> paths;
  // The third field of each APlayer_OpenA journal line is the text that was opened.
  for (const Line& line : calls("APlayer_OpenA")) paths.push_back(line.at(2));
  return paths;
}

RECT RoadTest::videoRect() { return support::rectInParent(engine().getWindow()); }

bool RoadTest::controlBarAboveVideo() {
  HWND bar = window().图片框2.handle();
  HWND video = engine().getWindow();
  // Walks the main window's children from the top of the z-order down. Whichever comes first, the
  // bar or the video, decides the answer.
  for (HWND child = GetWindow(window().handle(), GW_CHILD); child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (child == bar) return true;
    if (child == video) return false;
  }
  // Neither window was found among the children, which counts as a failure.
  ADD_FAILURE() << "neither the control bar nor the video window is a child of the main window";
  return false;
}

}  // namespace road
