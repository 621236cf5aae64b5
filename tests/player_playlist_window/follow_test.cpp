// The open playlist window follows the playlist wherever it is changed: each
// change reaches its lines by the next tick, and until then a line acts on the
// entry it shows, wherever that entry now stands, or on nothing once it has
// gone (and the lines then show the playlist at once).
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "player/app/settings.h"
#include "tests/player_playlist_window/playlist_window_fixture.h"
#include "tests/support/drop_files.h"
#include "tests/support/ui.h"
#include "tests/support/wait.h"

namespace playlistwin {
namespace {

using Texts = std::vector<std::string>;

class PlaylistWindowFollows : public PlaylistWindowTest {
 protected:
  // The window's timer stopped, so no tick comes between what the test does:
  // the lines change only when the window itself rebuilds them.
  void holdTicks() { list().时钟1.setInterval(0); }
  // The timer going again; true once a tick has brought the lines to the playlist.
  bool ticksBringThePlaylist() {
    list().时钟1.setInterval(200);
    return support::waitUntil([this] { return lines() == player::playlist.entries(); }, 3000);
  }
  // The line chosen and played as the user plays it: a double-click, or a
  // click and Enter.
  void playLine(int line, bool doubleClick) {
    if (doubleClick) {
      doubleClickLine(line);
    } else {
      clickLine(line);
      pressKey(VK_RETURN);
    }
    settle();
  }
};

TEST_F(PlaylistWindowFollows, AfterEachRouteThatChangesThePlaylistEveryLinePlaysTheEntryItShows) {
  const std::string a = wav("a.wav"), b = wav("b.wav"), c = wav("c.wav"), x = wav("x.wav");
  const std::string folder = temp.file("文件夹");
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string y1 = wav("文件夹\\y1.wav"), y2 = wav("文件夹\\y2.wav");
  const std::string listFile = file("另一个列表.txt", x + "\r\n" + b + "\r\n");
  const auto drop = [this](const std::string& path, const char* overwrite) {
    player::overwriteOnDrop = std::string(overwrite);
    const Texts before = player::playlist.entries();
    PostMessageA(engine().getWindow(), WM_DROPFILES, reinterpret_cast<WPARAM>(support::dropFilesBlock({path})), 0);
    ASSERT_TRUE(support::waitUntil([&] { return player::playlist.entries() != before; }, 3000));
  };
  const struct {
    const char* route;
    std::function<void()> change;   // made from the main window, the playlist window held
    Texts after;                    // the playlist it leaves
    bool shownEntriesGone;          // a, b and c are no longer the playlist's entries
  } routes[] = {
      {"打开文件",
       [&] {
         seam.fileAnswers.push_back(x);
         support::chooseMenuItem(window().打开文件);
       },
       {x}, true},
      {"打开文件夹",
       [&] {
         seam.folderAnswers.push_back(folder);
         support::chooseMenuItem(window().打开文件夹);
       },
       {y1, y2}, true},
      {"载入播放列表: b again, as a new entry",
       [&] {
         seam.fileAnswers.push_back(listFile);
         support::chooseMenuItem(window().载入播放列表);
       },
       {x, b}, true},
      {"继续上一次的播放",
       [&] {
         support::writeFile(temp.file("设置.txt"), "[播放]\r\n上次播放文件=" + x + "\r\n上次播放位置=0\r\n");
         support::chooseMenuItem(window().继续上一次的播放);
       },
       {x}, true},
      {"打开网络文件: the playlist stays",
       [&] {
         seam.inputAnswers.push_back(x);
         support::chooseMenuItem(window().打开网络文件);
       },
       {a, b, c}, false},
      {"a path handed over by a later start",
       [&] {
         const HWND received = window().接收文本列表框.handle();
         SendMessageA(received, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>((x + "\r\n").c_str()));
         ASSERT_TRUE(support::waitUntil([&] { return SendMessageA(received, LB_GETCOUNT, 0, 0) == 0; }, 3000));
       },
       {a, b, c, x}, false},
      {"a drop added", [&] { drop(x, "假"); }, {a, b, c, x}, false},
      {"a drop replacing the playlist", [&] { drop(x, "真"); }, {x}, true},
  };
  for (const auto& r : routes) {
    for (const bool doubleClick : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.route << (doubleClick ? ", double-click" : ", Enter"));
      engine().close();
      settle();
      setPlaylist({a, b, c}, 1);
      ASSERT_TRUE(openFromMenu());
      holdTicks();
      r.change();
      settle();
      ASSERT_EQ(player::playlist.entries(), r.after);

      // Before any tick: b's line.
      clearJournal();
      playLine(1, doubleClick);
      if (r.shownEntriesGone) {
        EXPECT_TRUE(opened().empty()) << "b's line plays nothing: its entry has gone";
        EXPECT_EQ(lines(), r.after) << "and the lines show the playlist at once";
      } else {
        EXPECT_EQ(opened(), Texts{b});
        EXPECT_EQ(player::playlist.currentIndex(), 2);
      }

      // After the tick: the last line is the playlist's last entry.
      EXPECT_TRUE(ticksBringThePlaylist());
      EXPECT_EQ(label(), "总共 " + std::to_string(r.after.size()) + " 个视频 双击播放");
      clearJournal();
      playLine(static_cast<int>(r.after.size()) - 1, doubleClick);
      EXPECT_EQ(opened(), Texts{r.after.back()});
      EXPECT_EQ(player::playlist.currentIndex(), static_cast<int>(r.after.size()));
      player::closePlaylistWindow();
    }
  }
}

// Delete leaves its lines to the next tick. Until then a line whose entry
// stays plays that entry at the index it has moved to, and the deleted entry's
// line plays nothing and brings the lines up to date at once.
TEST_F(PlaylistWindowFollows, BeforeTheTickAfterDeleteEachLinePlaysItsOwnEntryOrNothing) {
  const std::string a = wav("a.wav"), b = wav("b.wav"), c = wav("c.wav"), d = wav("d.wav");
  for (const bool doubleClick : {false, true}) {
    SCOPED_TRACE(doubleClick ? "double-click" : "Enter");
    setPlaylist({a, b, c, d}, 1);
    ASSERT_TRUE(openFromMenu());
    holdTicks();
    clickLine(1);
    pressKey(VK_DELETE);
    ASSERT_EQ(player::playlist.entries(), (Texts{a, c, d}));
    ASSERT_EQ(lines(), (Texts{a, b, c, d}));

    clearJournal();
    playLine(2, doubleClick);
    EXPECT_EQ(opened(), Texts{c}) << "c's line, though c now stands at index 2";
    EXPECT_EQ(player::playlist.currentIndex(), 2);

    clearJournal();
    playLine(1, doubleClick);
    EXPECT_TRUE(opened().empty()) << "b's line";
    EXPECT_EQ(player::playlist.currentIndex(), 2);
    EXPECT_EQ(lines(), (Texts{a, c, d}));
    EXPECT_EQ(entryIndices(), (std::vector<int>{1, 2, 3}));
    player::closePlaylistWindow();
  }
}

}  // namespace
}  // namespace playlistwin
