#include "framework/files.h"
#include "player/playback/playback.h"
#include "player/sources/sources.h"
#include "player/windows/main/main_window.h"

namespace player {
namespace {

// Reads every line up to the end of the data (its real end, or a NUL or 0x1A
// byte, past which nothing is read).
template <class Take>
void forEachLine(fw::LineReader& reader, Take take) {
  while (!reader.atDataEnd()) take(reader.readLine());
}

// An existing file that is not a folder; unreadable attributes count as a folder.
bool namesExistingFile(const fw::Text& line) { return fw::isExistingFile(line); }

}  // namespace

void loadPlaylistFrom(const fw::Text& source, PlaylistSource kind) {
  fw::TextArray entries;
  auto take = [&entries](fw::Text line) {
    if (namesExistingFile(line)) entries.push_back(std::move(line));
  };
  if (kind == PlaylistSource::File) {
    fw::InputFile file;
    if (file.open(source)) {
      forEachLine(file, take);
      file.close();
    }
  } else {
    fw::MemoryFile memory;
    memory.write(source);
    forEachLine(memory, take);
  }
  playlist.replaceAll(std::move(entries));
}

void loadPlaylistFileAndPlay() {
  fw::CommonDialog& dialog = mainWindow().通用对话框1;
  if (!dialog.show()) return;
  fw::TextArray entries;
  fw::InputFile file;
  if (file.open(dialog.fileName())) {
    // Folders and matching wildcard patterns pass here too.
    forEachLine(file, [&entries](fw::Text line) {
      if (fw::fileExists(line)) entries.push_back(std::move(line));
    });
    file.close();
  }
  playlist.replaceAll(std::move(entries));
  if (playlist.empty()) return;
  playlist.setCurrent(1);
  playEntry(*playlist.entry(1));
}

}  // namespace player
