// Entries the engine cannot open, in each loop mode: the player moves on from
// a timer of its own, so the window goes on painting and answering between
// the opens, and the user can always end the moves or the player.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/ini.h"
#include "player/app/app.h"
#include "player/app/settings.h"
#include "player/playback/failed_open.h"
#include "player/playback/playback.h"
#include "tests/player_road/road_test.h"
#include "tests/support/ui.h"
#include "tests/support/wait.h"

namespace road {
namespace {

constexpr int32_t kKeyUpFlags = static_cast<int32_t>(0xC0000001u);
constexpr char kEarlierFile[] = "D:\\earlier.wav";
constexpr char kEarlierPosition[] = "4321";

// Handles this thread's messages until none waits, at most `limit` of them:
// true when the queue ran dry. A player that answers a failure report with the
// next open, whose failure report is posted at once, never lets it run dry,
// and keys, clicks and paints, which come after posted messages, never come.
bool handleUntilIdle(int limit = 5000) {
  MSG message;
  for (int handled = 0; handled < limit; ++handled) {
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return true;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return false;
}

// A press and release of a unit as Windows sends them, with nothing handled
// after it: what it causes is handled by the test, a bounded number at a time.
void pressOnly(const fw::Unit& unit) {
  SendMessageA(unit.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(unit.handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

class FailedOpenTest : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    ASSERT_TRUE(fw::iniWrite(player::settingsPath, "播放", "上次播放文件", kEarlierFile));
    ASSERT_TRUE(fw::iniWrite(player::settingsPath, "播放", "上次播放位置", kEarlierPosition));
  }
  fw::Timer& moveTimer() { return window().时钟_打开失败; }
  // The timer's next tick, handled as the window handles it, and the engine's
  // reports of what the tick opened; true when it opened something.
  bool nextTickOpens() {
    const std::size_t before = opened().size();
    if (!support::waitUntil([&] { return opened().size() > before; }, 5000)) return false;
    settle();
    return true;
  }
};

// A loop mode in which failures can go on for ever, with a playlist of which
// nothing opens.
struct EndlessMode {
  const char* name;
  const char* mode;
  fw::MenuItem player::MainWindow::*item;   // the menu item that chooses it
  std::vector<const char*> entries;         // files in the test's folder, none there
  bool hintsTheMissingEntry;                // a failure shows " 不存在或者无权访问！"
};

void PrintTo(const EndlessMode& m, std::ostream* out) { *out << m.name; }

const EndlessMode kEndlessModes[] = {
    {"RepeatOne", "2", &player::MainWindow::单曲循环, {"missing.wav"}, true},
    {"Random", "1", &player::MainWindow::随机播放, {"gone1.mp3", "gone2.mp3", "missing.wav"}, false},
};

class EndlessModeTest : public FailedOpenTest, public ::testing::WithParamInterface<EndlessMode> {};

// One open, then the player waits a second for the next, painting and
// answering meanwhile; choosing sequential order ends the moves, and the
// close button still ends the player, which writes no record, since nothing
// is open.
TEST_P(EndlessModeTest, OpensOncePerSecondAndLeavesTheWindowToTheUser) {
  const EndlessMode& m = GetParam();
  std::vector<std::string> entries;
  for (const char* name : m.entries) entries.push_back(temp.file(name));
  const fw::MenuItem& modeItem = window().*m.item;
  support::chooseMenuItem(modeItem);
  ASSERT_EQ(player::loopMode, m.mode);
  player::playlist.replaceAll(fw::TextArray(entries.begin(), entries.end()));
  player::playlist.setCurrent(1);

  pressOnly(window().下一个按钮);
  settle();
  // The failure report opens nothing: the next open waits on the timer.
  ASSERT_EQ(opened().size(), 1u);
  ASSERT_EQ(moveTimer().interval(), player::kRetryInterval);
  EXPECT_EQ(overlayTexts(), m.hintsTheMissingEntry
                                ? std::vector<std::string>{entries[0] + " 不存在或者无权访问！"}
                                : std::vector<std::string>{});

  // The window answers: the queue runs dry, what the open made stale is
  // painted, and a key on the video gets through.
  ASSERT_TRUE(handleUntilIdle());
  EXPECT_FALSE(GetUpdateRect(window().handle(), nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(window().电影名标签.handle(), nullptr, FALSE));
  const int volume = engine().getVolume();
  PostMessageA(engine().getWindow(), WM_KEYUP, VK_UP, kKeyUpFlags);
  ASSERT_TRUE(handleUntilIdle());
  EXPECT_EQ(engine().getVolume(), volume + 5);

  // Ten seconds of the engine's clock bring no open; the player's timer
  // brings one per tick, one second apart.
  standin::advanceClock(10000);
  EXPECT_EQ(opened().size(), 1u);
  for (std::size_t tick = 1; tick <= 2; ++tick) {
    ASSERT_TRUE(nextTickOpens()) << "tick " << tick;
    EXPECT_EQ(opened().size(), 1 + tick);
    EXPECT_EQ(moveTimer().interval(), player::kRetryInterval);
  }
  for (const std::string& path : opened()) {
    EXPECT_NE(std::find(entries.begin(), entries.end(), path), entries.end()) << path;
  }

  // Sequential order, chosen from the menu, ends the moves.
  support::chooseMenuItem(window().顺序播放);
  EXPECT_EQ(player::loopMode, "0");
  EXPECT_EQ(moveTimer().interval(), 0);
  const std::size_t openedBefore = opened().size();
  support::pumpMessages(player::kRetryInterval + 500);
  EXPECT_EQ(opened().size(), openedBefore);

  // Back to the mode; the next button fails again, and the close button ends
  // the player while the retry waits.
  support::chooseMenuItem(modeItem);
  pressOnly(window().下一个按钮);
  settle();
  ASSERT_EQ(moveTimer().interval(), player::kRetryInterval);
  support::click(window().关闭图形按钮.handle());
  EXPECT_TRUE(seam.ended);
  EXPECT_EQ(seam.exitCode, 0);
  EXPECT_EQ(fw::iniRead(player::settingsPath, "播放", "上次播放文件", ""), kEarlierFile);
  EXPECT_EQ(fw::iniRead(player::settingsPath, "播放", "上次播放位置", ""), kEarlierPosition);
}

INSTANTIATE_TEST_SUITE_P(FailingEntries, EndlessModeTest, ::testing::ValuesIn(kEndlessModes),
                         [](const ::testing::TestParamInfo<EndlessMode>& info) {
                           return std::string(info.param.name);
                         });

// Repeat one goes on asking for its entry, so a stream that comes back plays
// at the next tick, and the retries end with it.
TEST_F(FailedOpenTest, RepeatOnePlaysAnAddressThatComesBackAtTheNextTick) {
  const std::string address = "http://example.invalid/news";
  support::chooseMenuItem(window().单曲循环);
  setPlaylist({address}, 1);

  pressOnly(window().下一个按钮);
  settle();
  ASSERT_EQ(opened(), std::vector<std::string>{address});
  // An address never passes the existence test: named as the next command
  // names it.
  EXPECT_EQ(overlayTexts(), std::vector<std::string>{address + " 不存在或者无权访问！"});
  ASSERT_TRUE(nextTickOpens());
  EXPECT_EQ(engine().getState(), 0);

  standin::setConfig("addresses", address.c_str());
  ASSERT_TRUE(nextTickOpens());
  EXPECT_EQ(opened(), (std::vector<std::string>{address, address, address}));
  EXPECT_EQ(engine().getState(), 5);
  EXPECT_EQ(moveTimer().interval(), 0);
}

// Sequential order through a long run of entries that exist but do not open
// (folders): each failure moves on from the timer, once the window is idle,
// and the run ends at the last entry with its hint.
TEST_F(FailedOpenTest, SequentialPassesALongRunOfFailingEntriesOneTickEachToTheLast) {
  constexpr int kEntries = 60;
  std::vector<std::string> folders;
  for (int i = 1; i <= kEntries; ++i) {
    folders.push_back(temp.file("folder" + std::to_string(i)));
    ASSERT_TRUE(CreateDirectoryA(folders.back().c_str(), nullptr));
  }
  player::loopMode = "0";
  player::playlist.replaceAll(fw::TextArray(folders.begin(), folders.end()));
  player::playlist.setCurrent(0);

  pressOnly(window().下一个按钮);
  settle();
  ASSERT_EQ(opened(), std::vector<std::string>{folders[0]});
  ASSERT_EQ(moveTimer().interval(), player::kMoveOnInterval);

  ASSERT_TRUE(support::waitUntil([&] { return opened().size() == folders.size(); }, 20000))
      << opened().size() << " of " << kEntries << " opened";
  settle();
  ASSERT_TRUE(support::waitUntil([&] { return moveTimer().interval() == 0; }, 5000));
  EXPECT_EQ(opened(), folders);
  EXPECT_EQ(player::playlist.currentIndex(), kEntries);
  EXPECT_EQ(overlayTexts(), std::vector<std::string>{folders.back() + " 已经是最后一个文件了！"});
  EXPECT_EQ(engine().getState(), 0);
}

// What ends a waiting move besides the loop mode: another entry played (here
// an address typed in), the video closed. A move whose tick finds the engine
// busy with something else (a live channel, opened without the playlist)
// opens nothing.
TEST_F(FailedOpenTest, PlayingAnEntryOrClosingTheVideoEndsAWaitingRetry) {
  const std::string missing = temp.file("missing.wav");
  const std::string address = "http://example.invalid/live";
  standin::setConfig("addresses", address.c_str());
  support::chooseMenuItem(window().单曲循环);
  const struct {
    const char* what;
    std::function<void()> act;
    int stateAfter;
  } cases[] = {
      {"an address played",
       [&] {
         seam.inputAnswers.push_back(address);
         support::chooseMenuItem(window().打开网络文件);
         settle();
       },
       5},
      {"the video closed", [&] { support::chooseMenuItem(window().关闭视频); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setPlaylist({missing}, 1);
    clearJournal();
    pressOnly(window().下一个按钮);
    settle();
    ASSERT_EQ(moveTimer().interval(), player::kRetryInterval);

    c.act();
    EXPECT_EQ(moveTimer().interval(), 0);
    const std::size_t openedBefore = opened().size();
    support::pumpMessages(player::kRetryInterval + 500);
    EXPECT_EQ(opened().size(), openedBefore);
    EXPECT_EQ(engine().getState(), c.stateAfter);
    engine().close();
    settle();
  }

  // The tick itself leaves an engine that is no longer idle alone.
  setPlaylist({missing}, 1);
  pressOnly(window().下一个按钮);
  settle();
  engine().open(address);
  settle();
  clearJournal();
  ASSERT_TRUE(support::waitUntil([&] { return moveTimer().interval() == 0; }, 5000));
  EXPECT_TRUE(opened().empty());
  EXPECT_EQ(engine().getState(), 5);
}

}  // namespace
}  // namespace road
