// The playlist window's handlers: the list built from the window's copy of the
// playlist and kept up with the playlist's changes, the search, playing and
// deleting entries, the save, the layout and the grip.
#include "player/windows/playlist/playlist_window_behaviour.h"

#include <windows.h>


#include "framework/corner_grip.h"
#include "framework/files.h"
#include "framework/modal.h"
#include "player/playback/playback.h"
#include "player/sources/sources.h"
#include "player/windows/playlist/playlist_window.h"

namespace player {

bool playlistWindowOpen = false;
Playlist playlistCopy;

namespace {

// How often the open window looks for changes of the playlist.
constexpr int kRefreshInterval = 200;
constexpr int kCloseButtonFromRight = 17;

PlaylistWindow& window() { return *openPlaylistWindow(); }

// Every line of the list: `keep` says which elements of the copy get one; a
// line's value is its element's index.
template <class Keep>
void fillList(Keep keep) {
  std::vector<fw::ListBox::Line> lines;
  const fw::TextArray& entries = playlistCopy.entries();
  lines.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (keep(entries[i])) lines.push_back({&entries[i], static_cast<int>(i) + 1});
  }
  window().列表框1.replaceItems(lines);
}

// The playlist has changed since the copy was taken.
bool copyIsBehind() { return playlistCopy.changeCount() != playlist.changeCount(); }

// Where the entry a line shows stands in the playlist now, or 0 once it has
// gone. Until the next tick the lines may show the playlist as it was: the
// entry is found by its identity, not by its old index, so a line neither
// acts on another entry that has come to stand there nor loses an entry that
// moved up or was converted.
int entryIndexNow(int line) {
  return playlist.indexOf(playlistCopy.idAt(window().列表框1.itemValue(line)));
}

// Removes the entries of the selected lines from the playlist. A line whose
// entry is no longer there removes nothing, rather than someone else's entry.
void deleteSelectedEntries() {
  fw::ListBox& list = window().列表框1;
  const std::vector<int> lines = list.selectedLines();
  if (lines.empty()) return;
  std::vector<bool> doomed(playlist.size(), false);
  for (int line : lines) {
    if (const int index = entryIndexNow(line); index != 0) doomed[static_cast<std::size_t>(index) - 1] = true;
  }
  playlist.remove(doomed);
  if (playlist.empty()) list.clear();
  // The lines themselves go at the next tick, which finds the playlist changed.
}

fw::Bytes playlistFileBytes(const fw::TextArray& entries) {
  fw::Bytes bytes;
  for (const fw::Text& entry : entries) bytes += entry + "\r\n";
  return bytes;
}

}  // namespace

void resetPlaylistWindowState() {
  playlistWindowOpen = false;
  playlistCopy = Playlist();
}

bool showPlaylistWindow() { return fw::loadWindow<PlaylistWindow>(); }

void closePlaylistWindow() { fw::destroyWindow<PlaylistWindow>(); }

PlaylistWindow* openPlaylistWindow() { return fw::openWindow<PlaylistWindow>(); }

void onPlaylistWindowCreated() {
  refreshPlaylistView();
  window().列表框1.setCaretLine(playlist.currentIndex() - 1);
}

void onPlaylistWindowDestroyed() { playlistWindowOpen = false; }

void refreshPlaylistView() {
  PlaylistWindow& w = window();
  playlistCopy = playlist;
  if (!playlistCopy.empty()) {
    fillList([](const fw::Text&) { return true; });
    w.标签2.setCaption("总共 " + fw::intToText(static_cast<int64_t>(playlistCopy.size())) + " 个视频 双击播放");
  } else {
    // No line may stay for an entry that has gone; the label keeps its text.
    w.列表框1.clear();
  }
  w.时钟1.setInterval(kRefreshInterval);
}

void onPlaylistWindowTimer() {
  fw::Timer& timer = window().时钟1;
  timer.setInterval(0);
  if (copyIsBehind()) refreshPlaylistView();
  timer.setInterval(kRefreshInterval);
}

void filterPlaylistView() {
  // The search runs over the playlist as it is, not over a copy it has left.
  if (copyIsBehind()) refreshPlaylistView();
  if (playlistCopy.empty()) return;
  PlaylistWindow& w = window();
  const fw::Text search = w.编辑框1.caption();
  fillList([&search](const fw::Text& entry) { return fw::findNoCase(entry, search) != fw::Text::npos; });
  w.标签2.setCaption("总共" + fw::intToText(static_cast<int64_t>(playlistCopy.size())) + "个文件，当前筛选出 " +
                     fw::intToText(w.列表框1.count()) + " 个 双击播放");
}

void playSelectedEntry() {
  fw::ListBox& list = window().列表框1;
  const std::vector<int> lines = list.selectedLines();
  if (lines.empty()) return;
  const int index = entryIndexNow(lines.front());
  if (index == 0) {
    // The line's entry has gone: nothing plays, and the lines show at once
    // what the playlist holds now.
    refreshPlaylistView();
    return;
  }
  playlist.setCurrent(index);
  // The entry's text now (a conversion may have rewritten it since the line
  // was built); taken by value, since playing may rewrite the element again.
  playEntry(*playlist.entry(index));
}

void onPlaylistDoubleClick() { playSelectedEntry(); }

void onPlaylistKeyDown(int key, int) {
  if (key == VK_RETURN) playSelectedEntry();
  if (key == VK_DELETE) deleteSelectedEntries();
}

void onPlaylistWindowKeyStroke(int key, int) {
  if (key == VK_F3) closePlaylistWindow();
}

void savePlaylistFile() {
  PlaylistWindow& w = window();
  // What is saved is the playlist as it is, shown first.
  if (copyIsBehind()) refreshPlaylistView();
  // What counts is the lines on show: a search that shows none has nothing to save.
  if (w.列表框1.count() == 0) {
    fw::messageBox("当前播放列表为空，无法保存！");
    return;
  }
  fw::CommonDialog& dialog = w.通用对话框1;
  dialog.setInitialFolder(fw::currentDirectory());
  dialog.setFileName(kPlaylistFileName);
  if (!dialog.showSave()) return;
  // The whole copy, whatever the search shows. Written beside the file and
  // moved over it, so a failed write never leaves half a playlist where the
  // file was.
  if (fw::replaceWholeFile(dialog.fileName(), playlistFileBytes(playlistCopy.entries()))) {
    fw::messageBox("播放列表文件保存成功！", "保存成功", MB_ICONINFORMATION);
  } else {
    fw::messageBox("文件保存失败！", "失败", MB_ICONSTOP);
  }
}

void layoutPlaylistWindow() {
  PlaylistWindow& w = window();
  const int width = w.width();
  const int height = w.height();
  // The bars keep their heights; the list takes what they leave.
  w.底部图片框.setBounds(0, height - w.底部图片框.height(), width, w.底部图片框.height());
  w.顶部图片框.setBounds(0, 0, width, w.顶部图片框.height());
  w.列表框1.setBounds(0, w.顶部图片框.height(), width, height - w.顶部图片框.height() - w.底部图片框.height());
  w.标签2.setWidth(w.顶部图片框.width());
  w.关闭图形按钮.setBounds(w.顶部图片框.width() - kCloseButtonFromRight, 0, w.关闭图形按钮.width(),
                           w.关闭图形按钮.height());
}

void updatePlaylistMoveMode(int x, int y, int) {
  fw::updateMoveModeOverGrip(window().底部图片框, x, y, fw::AwayFromGrip::MoveOn);
}

void onPlaylistLabelMouseMove(int, int, int) { window().setDragToMove(true); }

void startPlaylistResize(int x, int y, int) {
  PlaylistWindow& w = window();
  // Each size change of the resize lays the window out.
  if (fw::inCornerGrip(w.底部图片框, x, y)) fw::resizeFromBottomRight(w);
}

}  // namespace player
