#include "tests/player_spine/player_fixture.h"

#include "framework/windows_routines.h"
#include "player/app/app.h"
#include "player/app/settings.h"
#include "player/playback/playback.h"
#include "tests/support/child.h"
#include "tests/support/instance_event.h"
#include "tests/support/wait.h"

namespace spine {

namespace {

std::string processCommandLine;

// Hands out the stored string's own buffer, so each later setProcessCommandLine changes what
// subsequent reads see.
LPSTR WINAPI reportedCommandLine() { return processCommandLine.data(); }

}  // namespace

void setProcessCommandLine(const std::string& commandLine) {
  processCommandLine = commandLine;
  fw::win::GetCommandLineA.replaceForTests(reportedCommandLine);
}

void setPlayerArguments(const std::string& arguments) {
  std::string line;
  // The path is quoted so a space in it does not split it; empty arguments give the quoted path
  // alone, with no trailing blank.
  line += '"';
  line += support::selfPath();
  line += '"';
  if (!arguments.empty()) {
    line += ' ';
    line += arguments;
  }
  setProcessCommandLine(line);
}

void widen(player::MainWindow& w, int width) {
  if (w.startState() != fw::kStateNormal) w.setStartState(fw::kStateNormal);
  w.setWidth(width);
}

void gripResize(player::MainWindow& w, int from, int to) {
  widen(w, from);
  support::pumpMessages(100);
  HWND bar = w.图片框2.handle();
  // Five pixels in from the bar's bottom-right corner, where the grip lies.
  const LPARAM grip = MAKELPARAM(w.图片框2.width() - 5, w.图片框2.height() - 5);
  SendMessageA(bar, WM_MOUSEMOVE, 0, grip);
  // The system's size loop runs until a button release arrives.
  support::after(200, [&w, to] {
    w.setWidth(to);
    PostMessageA(w.handle(), WM_LBUTTONUP, 0, 0);
  });
  // This send does not return until the size loop ends, which needs the release posted by the
  // callback above.
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, grip);
}

void pressAndDrag(POINT start, POINT end) {
  const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
  const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
  auto move = [&](POINT p) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute input runs from 0 to 65535; dividing by the screen size less one maps the last
    // pixel, e.g. x = 1919 on a 1920-wide screen, to 65535.
    input.mi.dx = p.x * 65535 / width;
    input.mi.dy = p.y * 65535 / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
  };
  auto button = [](DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
  };
  INPUT inputs[] = {move(start), button(MOUSEEVENTF_LEFTDOWN), move(end), button(MOUSEEVENTF_LEFTUP)};
  // SendInput returns how many events it inserted; fewer than four means the drag did not happen.
  ASSERT_EQ(SendInput(4, inputs, sizeof(INPUT)), 4u);
  support::pumpMessages(300);
}

PlayerTest::PlayerTest() {
  support::keepInstanceEventToThisProcess();
  standin::resetConfig();
  standin::clearJournal();
  setPlayerArguments("");
  player::initGlobals();
}

PlayerTest::~PlayerTest() {
  // Destroying the main window runs the shut-down, which ends at this test's
  // seam; then the globals go as at the program's end.
  if (player::mainWindowExists()) fw::destroyWindow<player::MainWindow>();
  support::pumpMessages();
  player::cleanupGlobals();
}

void PlayerTest::endPlayer() {
  if (player::mainWindowExists()) fw::destroyWindow<player::MainWindow>();
  support::pumpMessages();
  player::cleanupGlobals();
  // The journal is cleared before the globals restart, so the next start's calls are not mixed
  // with the last run's.
  standin::clearJournal();
  player::initGlobals();
}

void PlayerTest::writeSettings(const std::string& text) {
  ASSERT_TRUE(support::writeFile(temp.file("设置.txt"), text));
}

std::string PlayerTest::makeFile(const std::string& name) {
  std::string path = temp.file(name);
  EXPECT_TRUE(support::writeFile(path, "")) << path;
  return path;
}

void PlayerTest::startPlayer() {
  ASSERT_TRUE(fw::loadWindow<player::MainWindow>());
  support::pumpMessages();
}

}  // namespace spine
