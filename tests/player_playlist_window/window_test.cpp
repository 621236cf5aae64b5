// The playlist window as a window: its units as described and laid out, the
// grip, the ways it opens and closes, and the save.
#include <optional>
#include <string>
#include <vector>

#include "player/playback/playback.h"
#include "tests/player_playlist_window/playlist_window_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui.h"
#include "tests/support/wait.h"

namespace playlistwin {
namespace {

using Texts = std::vector<std::string>;
using Call = support::ScriptedSeam::Call;

// A unit's rectangle relative to its parent, as left, top, width and height, compared field by
// field so one EXPECT_EQ checks a whole placement.
struct Place {
  int left, top, width, height;
  bool operator==(const Place&) const = default;
};

// Lets gtest print a Place in a failure message: {0, 24, 400, 394} prints as "0, 24, 400 x 394".
std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << p.left << ", " << p.top << ", " << p.width << " x " << p.height;
}

// Turns the unit's rectangle in its parent's coordinates from right and bottom edges into a width
// and height: 0,24 to 400,418 becomes {0, 24, 400, 394}.
Place placeOf(const fw::Unit& unit) {
  const RECT r = support::rectInParent(unit.handle());
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The line height the list's font gives a list box without more asked.
int plainLineHeight(HWND like) {
  // A throwaway list box without WS_VISIBLE, made under the same parent so it can take the same
  // font; it is destroyed before the height is returned.
  HWND plain = CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 100, 100, GetParent(like), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  // The font handle is read from the list under test, and FALSE asks for no redraw since the box
  // is never shown.
  SendMessageA(plain, WM_SETFONT, SendMessageA(like, WM_GETFONT, 0, 0), FALSE);
  const int height = static_cast<int>(SendMessageA(plain, LB_GETITEMHEIGHT, 0, 0));
  DestroyWindow(plain);
  return height;
}

// A pixel of the list as it paints itself.
COLORREF listPixel(HWND list, int x, int y) {
  RECT client;
  GetClientRect(list, &client);
  HDC screen = GetDC(list);
  HDC memory = CreateCompatibleDC(screen);
  // The bitmap matches the list's client area, so any x and y inside the list can be read from it.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // WM_PRINTCLIENT with PRF_ERASEBKGND makes the list paint its background and lines into the
  // memory DC, so the read pixel does not depend on the window being visible or uncovered on
  // screen.
  SendMessageA(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
  const COLORREF colour = GetPixel(memory, x, y);
  // The old bitmap is selected back before the new one is deleted, since a bitmap still selected
  // into a DC cannot be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(list, screen);
  return colour;
}

// The bars across the window, the list between them, the close button 17
// pixels from the right edge, for a window of width × height.
void expectLaidOutFor(player::PlaylistWindow& w, int width, int height) {
  // The top bar and 标签2 each span the whole width and its first 24 rows.
  EXPECT_EQ(placeOf(w.顶部图片框), (Place{0, 0, width, 24}));
  EXPECT_EQ(placeOf(w.标签2), (Place{0, 0, width, 24}));
  EXPECT_EQ(placeOf(w.关闭图形按钮), (Place{width - 17, 0, 17, 16}));
  // The list gets what the two bars leave: at 450 high it starts at row 24 and is 450 - 24 - 32 =
  // 394 tall.
  EXPECT_EQ(placeOf(w.列表框1), (Place{0, 24, width, height - 56}));
  // The 32-row bottom bar ends at the window's bottom edge, so at 450 high it starts at row 418.
  EXPECT_EQ(placeOf(w.底部图片框), (Place{0, height - 32, width, 32}));
  // The units inside the bottom bar keep their described places.
  EXPECT_EQ(placeOf(w.标签1), (Place{97, 6, 35, 24}));
  EXPECT_EQ(placeOf(w.编辑框1), (Place{136, 8, 150, 20}));
  // None of these three depend on width or height, so a window resized to 520 × 600 keeps them at
  // the same offsets.
  EXPECT_EQ(placeOf(w.图形按钮1), (Place{351, 0, 32, 32}));
}

using PlaylistWindowFrame = PlaylistWindowTest;

TEST_F(PlaylistWindowFrame, OpensCentredBorderlessAndLaidOutWithTheDescribedUnits) {
  setPlaylist({"a.avi", "b.mp4"});
  ASSERT_TRUE(openFromMenu());
  player::PlaylistWindow& w = list();
  // Centred on the primary screen: on a 1920 × 1080 screen this is (1920 - 400) / 2 = 760 and
  // (1080 - 450) / 2 = 315.
  EXPECT_EQ(w.left(), (GetSystemMetrics(SM_CXSCREEN) - 400) / 2);
  EXPECT_EQ(w.top(), (GetSystemMetrics(SM_CYSCREEN) - 450) / 2);
  EXPECT_EQ(w.width(), 400);
  EXPECT_EQ(w.height(), 450);
  RECT client;
  GetClientRect(w.handle(), &client);
  // A client area the size of the whole window shows there is no frame or caption taking any of
  // it.
  EXPECT_EQ(client.right, 400) << "no frame";
  EXPECT_EQ(client.bottom, 450) << "no title bar";
  EXPECT_EQ(w.caption(), "");
  // It has no owner window.
  EXPECT_EQ(GetWindow(w.handle(), GW_OWNER), nullptr);
  expectLaidOutFor(w, 400, 450);

  HWND box = w.列表框1.handle();
  const LONG style = GetWindowLongA(box, GWL_STYLE);
  // Several lines can be selected, and without LBS_SORT the lines keep the order they were added
  // in.
  EXPECT_TRUE(style & LBS_EXTENDEDSEL);
  EXPECT_FALSE(style & LBS_SORT);
  // Each line is one pixel taller than what a list box with the same font gives by default.
  EXPECT_EQ(SendMessageA(box, LB_GETITEMHEIGHT, 0, 0), plainLineHeight(box) + 1);
  // The point 200, 300 lies below the two lines, so it shows the background the list paints, not
  // an item.
  EXPECT_EQ(listPixel(box, 200, 300), RGB(236, 236, 236)) << "below the lines";
  EXPECT_EQ(w.标签1.caption(), "搜索：");
  EXPECT_EQ(w.时钟1.interval(), 200);
}

TEST_F(PlaylistWindowFrame, MovingFollowsTheMouseOverTheGripAndTheCountLabel) {
  ASSERT_TRUE(openFromMenu());
  player::PlaylistWindow& w = list();
  // Right after opening, before any mouse move, the window is in moving mode.
  ASSERT_TRUE(w.dragToMove());
  HWND bar = w.底部图片框.handle();
  struct Step {
    HWND over;
    int x, y;
    bool moving;
  } steps[] = {
      // The 400 × 32 bar's grip starts at x 391, y 23.
      {bar, 391, 23, false}, {bar, 390, 31, true}, {bar, 399, 31, false},
      {bar, 399, 22, true},  {bar, 395, 27, false}, {w.标签2.handle(), 10, 10, true},
  };
  // Each step checks that moving is false exactly when the point lies in the grip, from x 391 and
  // y 23; 390 or 22, one pixel short on either axis, gives true, and so does any point over 标签2.
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
    SendMessageA(s.over, WM_MOUSEMOVE, 0, MAKELPARAM(s.x, s.y));
    EXPECT_EQ(w.dragToMove(), s.moving);
  }
}

TEST_F(PlaylistWindowFrame, APressInTheGripResizesAndEachSizeLaysTheWindowOut) {
  setPlaylist({"a.avi"});
  ASSERT_TRUE(openFromMenu());
  player::PlaylistWindow& w = list();
  HWND bar = w.底部图片框.handle();
  // The pointer is put in the grip first, so dragToMove is false and the press below resizes
  // instead of moving.
  SendMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(395, 27));
  ASSERT_FALSE(w.dragToMove());

  bool laidOutDuringResize = false;
  // The callback runs 150 ms later, before the press sent below returns; the button-up it posts is
  // what lets that press end.
  support::after(150, [&] {
    // As the dragged corner would: the system's size loop changes the size.
    SetWindowPos(w.handle(), nullptr, 0, 0, 520, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Checked before the press returns, so it shows the layout follows each size change during the
    // drag: the close button at 520 - 17 = 503.
    laidOutDuringResize = w.关闭图形按钮.left() == 520 - 17;
    PostMessageA(w.handle(), WM_LBUTTONUP, 0, 0);
  });
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(395, 27));

  EXPECT_TRUE(laidOutDuringResize);
  EXPECT_EQ(w.width(), 520);
  EXPECT_EQ(w.height(), 600);
  expectLaidOutFor(w, 520, 600);

  // Outside the grip the press resizes nothing.
  w.setDragToMove(false);
  support::click(bar, 390, 27);
  EXPECT_EQ(w.width(), 520);
}

TEST_F(PlaylistWindowFrame, F3OnTheVideoOpensAndClosesItTheMenuAndSliderOnlyOpenIt) {
  setPlaylist({"a.avi"});
  // F3 on the video toggles: the first opens the window and sets playlistWindowOpen, the second
  // closes it and clears the flag.
  f3OnVideo();
  EXPECT_NE(player::openPlaylistWindow(), nullptr);
  EXPECT_TRUE(player::playlistWindowOpen);
  f3OnVideo();
  EXPECT_EQ(player::openPlaylistWindow(), nullptr);
  EXPECT_FALSE(player::playlistWindowOpen);

  // Opened from the menu, F3 on the video takes the loading branch first.
  ASSERT_TRUE(openFromMenu());
  // A menu opening leaves playlistWindowOpen false, so the next F3 opens the window again and sets
  // the flag instead of closing it.
  EXPECT_FALSE(player::playlistWindowOpen);
  f3OnVideo();
  EXPECT_NE(player::openPlaylistWindow(), nullptr);
  EXPECT_TRUE(player::playlistWindowOpen);
  f3OnVideo();
  EXPECT_EQ(player::openPlaylistWindow(), nullptr);

  // F3 on the duration slider opens it; other keys there do nothing.
  HWND slider = window().时长滑块条.handle();
  // The lParam 1 is a repeat count of one; F2 must leave the window closed.
  SendMessageA(slider, WM_KEYDOWN, VK_F2, 1);
  EXPECT_EQ(player::openPlaylistWindow(), nullptr);
  SendMessageA(slider, WM_KEYDOWN, VK_F3, 1);
  support::pumpMessages();
  EXPECT_NE(player::openPlaylistWindow(), nullptr);
  // Like the menu, an opening from the slider leaves playlistWindowOpen false.
  EXPECT_FALSE(player::playlistWindowOpen);
}

TEST_F(PlaylistWindowFrame, TheCloseButtonDestroysItAndTheCopyStaysUntilTheNextOpening) {
  setPlaylist({"a.avi", "b.mp4"});
  f3OnVideo();
  ASSERT_TRUE(player::playlistWindowOpen);
  support::click(list().关闭图形按钮.handle());
  EXPECT_EQ(player::openPlaylistWindow(), nullptr);
  EXPECT_FALSE(player::playlistWindowOpen);
  // Closing keeps playlistCopy with the entries the window showed.
  EXPECT_EQ(player::playlistCopy.entries(), (Texts{"a.avi", "b.mp4"}));

  player::playlist.append("c.mkv");
  // Appending to the playlist does not reach the copy; only the next opening reads the playlist
  // again, which is why c.mkv shows in its lines.
  EXPECT_EQ(player::playlistCopy.entries(), (Texts{"a.avi", "b.mp4"}));
  ASSERT_TRUE(openFromMenu());
  EXPECT_EQ(lines(), (Texts{"a.avi", "b.mp4", "c.mkv"}));
}

using PlaylistWindowSave = PlaylistWindowTest;

TEST_F(PlaylistWindowSave, WritesTheWholeCopyWhateverTheSearchShowsAsCrLfLines) {
  setPlaylist({"a", "C:\\影片\\b.MP4", "c.avi"});
  ASSERT_TRUE(openFromMenu());
  // The search narrows the shown lines to one, matching regardless of case: mp4 finds b.MP4.
  type("mp4");
  ASSERT_EQ(lines(), Texts{"C:\\影片\\b.MP4"});
  const std::string path = temp.file("保存的列表.txt");
  // The target already exists with longer content, so the save must go through the replace
  // question and leave nothing of the old content behind.
  support::writeFile(path, "an older, longer content that must go");
  // The scripted seam answers the save dialog with this path, then the replace question with Yes.
  seam.fileAnswers.push_back(path);
  seam.replaceAnswers.push_back(IDYES);

  support::click(list().图形按钮1.handle());

  // Exactly three calls: the save dialog, the replace question, then the success message.
  ASSERT_EQ(seam.calls.size(), 3u);
  EXPECT_EQ(seam.calls[0].kind, Call::File);
  EXPECT_EQ(seam.calls[0].dialog, fw::FileDialogRequest::Save);
  EXPECT_EQ(seam.calls[0].folder, temp.path()) << "the current directory";
  EXPECT_EQ(seam.calls[0].initial, "播放列表.txt");
  EXPECT_EQ(seam.calls[1].kind, Call::Replace) << "asked before the file is replaced";
  EXPECT_EQ(seam.calls[1].text, path);
  // The whole copy is written, each of the three entries followed by CR LF, the last included,
  // though the search shows only one line.
  EXPECT_EQ(support::readFile(path), "a\r\nC:\\影片\\b.MP4\r\nc.avi\r\n");
  EXPECT_EQ(seam.calls[2].text, "播放列表文件保存成功！");
  EXPECT_EQ(seam.calls[2].caption, "保存成功");
  EXPECT_EQ(seam.calls[2].flags, 64u);
}

// The default name is the start-up playlist's file beside the programs. A No
// to replacing it goes back to the dialog and leaves it as it was: cancelled
// there, nothing is written and nothing said; another name there is written.
TEST_F(PlaylistWindowSave, ANoToReplacingAFileGoesBackToTheDialogAndLeavesTheFileAlone) {
  const std::string existing = temp.file("播放列表.txt");
  const struct {
    const char* what;
    std::optional<std::string> then;   // chosen after the No; nullopt: cancelled
    std::vector<std::string> texts;    // message boxes shown
  } cases[] = {
      {"then cancelled", std::nullopt, {}},
      {"then another name", std::string("另一个.txt"), {"播放列表文件保存成功！"}},
  };
  setPlaylist({"a", "b"});
  ASSERT_TRUE(openFromMenu());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The existing file is rewritten at the start of each case, so the check below sees what that
    // case alone did to it.
    ASSERT_TRUE(support::writeFile(existing, "C:\\启动时的列表.mp4\r\n"));
    seam.calls.clear();
    // The dialog is answered twice: first with the existing name, then after the No either with a
    // cancel or with another file in the temporary folder.
    seam.fileAnswers = {existing, c.then ? std::optional(temp.file(*c.then)) : std::nullopt};
    seam.replaceAnswers = {IDNO};

    support::click(list().图形按钮1.handle());

    std::vector<Call::Kind> kinds;
    for (const Call& call : seam.calls) kinds.push_back(call.kind);
    // Whatever follows the No, the dialog is shown a second time; only a chosen name adds the
    // success message.
    std::vector<Call::Kind> expected{Call::File, Call::Replace, Call::File};
    if (c.then) expected.push_back(Call::Message);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(seam.messageTexts(), c.texts);
    EXPECT_EQ(support::readFile(existing), "C:\\启动时的列表.mp4\r\n");
    if (c.then) {
      EXPECT_EQ(support::readFile(temp.file(*c.then)), "a\r\nb\r\n");
    }
  }
}

TEST_F(PlaylistWindowSave, RefusesWithNoLineOnShowAndReportsAFailedWrite) {
  // Search "zzz" shows no line, which refuses the save before any dialog though the copy holds two
  // entries; an empty search shows both.
  struct Case {
    const char* name;
    const char* search;
    std::optional<std::string> chosen;   // nullopt: the dialog is cancelled
    std::vector<std::string> texts;      // message boxes shown
    std::vector<std::string> captions;
    std::vector<unsigned> flags;
    bool dialogShown;
  } cases[] = {
      {"no line on show", "zzz", std::nullopt, {"当前播放列表为空，无法保存！"}, {"信息："}, {0}, false},
      {"cancelled", "", std::nullopt, {}, {}, {}, true},
      {"not writable", "", std::string("被占用的文件夹"), {"文件保存失败！"}, {"失败"}, {16}, true},
  };
  // A folder already stands at the name chosen in the last case, so writing a file there fails.
  CreateDirectoryA(temp.file("被占用的文件夹").c_str(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setPlaylist({"a", "b"});
    ASSERT_TRUE(openFromMenu());
    type(c.search);
    seam.calls.clear();
    // A dialog answer is queued only when the dialog is expected, so nothing is left over for the
    // next case.
    if (c.dialogShown) seam.fileAnswers.push_back(c.chosen ? std::optional(temp.file(*c.chosen)) : std::nullopt);

    support::click(list().图形按钮1.handle());

    std::vector<std::string> texts, captions;
    std::vector<unsigned> flags;
    bool dialogShown = false;
    for (const Call& call : seam.calls) {
      // dialogShown becomes true if any recorded call is the file dialog.
      dialogShown |= call.kind == Call::File;
      if (call.kind != Call::Message) continue;
      texts.push_back(call.text);
      captions.push_back(call.caption);
      flags.push_back(call.flags);
    }
    EXPECT_EQ(dialogShown, c.dialogShown);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(flags, c.flags);
    // Neither a refusal, a cancel nor a failed write changes the copy.
    EXPECT_EQ(player::playlistCopy.entries(), (Texts{"a", "b"}));
    // Closing at the end of each case lets the next one open the window afresh.
    player::closePlaylistWindow();
  }
}

}  // namespace
}  // namespace playlistwin
