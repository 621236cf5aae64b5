#include <new>

#include "framework/files.h"
#include "framework/modal.h"
#include "player/playback/playback.h"
#include "player/sources/sources.h"
#include "player/windows/main/main_window.h"

namespace player {
namespace {

// The playlist becomes every line up to the end of the data (its real end, or
// a NUL or 0x1A byte, past which nothing is read) that `takes` lets through.
// The reader holds a block and a line at a time, so only the entries taken
// weigh; where even they, or one line, are more than the process can hold, the
// playlist is left empty and false comes back: a playlist file is the user's,
// and no file of any size may end the player. The current index stays.
template <class Takes>
bool replacePlaylistWithLines(fw::LineReader* reader, Takes takes) {
  try {
    fw::TextArray entries;
    while (reader != nullptr && !reader->atDataEnd()) {
      fw::Text line = reader->readLine();
      if (takes(line)) entries.push_back(std::move(line));
    }
    playlist.replaceAll(std::move(entries));
    return true;
  } catch (const std::bad_alloc&) {
    // What was read is given back by now; emptying the playlist needs no room.
    playlist.clear();
    return false;
  }
}

// An existing file that is not a folder; unreadable attributes count as a folder.
bool namesExistingFile(const fw::Text& line) { return fw::isExistingFile(line); }

}  // namespace

void loadPlaylistFrom(const fw::Text& source, PlaylistSource kind) {
  if (kind == PlaylistSource::File) {
    fw::InputFile file;
    // A file that cannot be opened gives no line.
    const bool opened = file.open(source);
    replacePlaylistWithLines(opened ? &file : nullptr, namesExistingFile);
  } else {
    fw::MemoryFile memory;
    memory.write(source);
    replacePlaylistWithLines(&memory, namesExistingFile);
  }
}

void loadPlaylistFileAndPlay() {
  fw::CommonDialog& dialog = mainWindow().通用对话框1;
  if (!dialog.show()) return;
  fw::InputFile file;
  const bool opened = file.open(dialog.fileName());
  // Folders and matching wildcard patterns pass here too.
  const bool whole = replacePlaylistWithLines(opened ? &file : nullptr,
                                              [](const fw::Text& line) { return fw::fileExists(line); });
  file.close();
  if (!whole) {
    fw::messageBox(kPlaylistTooLargeText, kPlaylistTooLargeCaption, MB_ICONSTOP);
    return;
  }
  if (playlist.empty()) return;
  playlist.setCurrent(1);
  playEntry(*playlist.entry(1));
}

}  // namespace player
