#pragma once
// The playlist window's own handlers, bound by its description. A line's entry
// index is its value in the list: the index in playlistCopy of the element it
// shows. What a line acts on is that element's entry, wherever it stands in the
// playlist now. Mouse handlers get x and y in the unit's own pixels and the keys held.
namespace player {

// Created: the first copy and list, the caret on the current entry's line
// (nothing selected).
void onPlaylistWindowCreated();
// A new copy of the playlist, every line rebuilt and the count label set; an
// empty copy leaves no line and the label as it is. The search text stays in
// its box unapplied. (Re)starts the 200 ms timer.
void refreshPlaylistView();
// Tick of 时钟1: one refresh when the playlist has changed since the copy.
void onPlaylistWindowTimer();
// Text of 编辑框1 changed: the lines of the entries holding the search text,
// from a new copy when the playlist has changed since the last.
void filterPlaylistView();
// The first selected line's entry becomes current, at the index it has in the
// playlist now, and plays. A line whose entry has gone from the playlist plays
// nothing; the list is rebuilt at once instead.
void playSelectedEntry();
void onPlaylistDoubleClick();
// Enter plays the first selected line; Delete removes the selected lines'
// entries still in the playlist, leaving the list to the next tick. The current
// index goes on naming its entry; when that entry is removed, it becomes a
// removed entry at its place (Playlist::removedPlace).
void onPlaylistKeyDown(int key, int keys);
// F3 pressed and released in the window closes it, as F3 on the video opened it.
void onPlaylistWindowKeyStroke(int key, int keys);
// Writes playlistCopy (renewed first when the playlist has changed since) as
// a playlist file chosen in the save dialog, which asks before it replaces an
// existing file. The file is replaced whole or not at all.
void savePlaylistFile();
// Size changed: the bars across the window, the list between them.
void layoutPlaylistWindow();
// Mouse over the bottom bar: drag-to-move off in the grip, on elsewhere.
void updatePlaylistMoveMode(int x, int y, int keys);
// Mouse over the count label: drag-to-move on.
void onPlaylistLabelMouseMove(int x, int y, int keys);
// Left press on the bottom bar: in the grip, the system resize from the
// bottom-right corner.
void startPlaylistResize(int x, int y, int keys);
// About to be destroyed: playlistWindowOpen := false.
void onPlaylistWindowDestroyed();

}  // namespace player
