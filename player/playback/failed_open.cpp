#include "player/playback/failed_open.h"

#include "engine/engine_items.h"
#include "framework/files.h"
#include "player/app/app.h"
#include "player/playback/navigation.h"
#include "player/playback/playback.h"
#include "player/windows/main/main_window.h"

namespace player {

void moveOnAfterFailedOpen() {
  const bool repeatOne = loopMode == "2";
  if (repeatOne) {
    // The entry the retry opens again, named as the next command names an
    // entry it finds missing.
    if (const Text* entry = playlist.currentEntry(); entry && !fw::fileExists(*entry)) {
      showHint(*entry + kEntryMissingHint);
    }
  }
  fw::Timer& timer = mainWindow().时钟_打开失败;
  // Counted from this failure, also when a move was already waiting.
  timer.setInterval(0);
  timer.setInterval(repeatOne || loopMode == "1" ? kRetryInterval : kMoveOnInterval);
}

void cancelMoveAfterFailedOpen() { mainWindow().时钟_打开失败.setInterval(0); }

void onFailedOpenTimer() {
  mainWindow().时钟_打开失败.setInterval(0);
  if (playerEngine->getState() != engine::kIdle) return;
  playNextEntry();
}

}  // namespace player
