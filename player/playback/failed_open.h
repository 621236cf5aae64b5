#pragma once
// What follows an open the engine reported as failed. The next command still
// decides what plays (the same entry again in repeat one), but never from
// inside the failure report: the engine fails a missing file as fast as it is
// asked, and a next open from the report would be failed again before any key,
// click or paint could come between. The move waits on the main window's timer
// 时钟_打开失败, whose ticks come only once the window has nothing else to do.
namespace player {

// The pace of the move after a failure, by loop mode. Repeat one asks for the
// same entry again, and random may draw failing entries for ever: once a
// second, which still picks up a file or an address that comes back.
// Sequential order ends by itself at the last entry or at a missing file, so
// it moves on as soon as the window has answered what waits.
inline constexpr int kRetryInterval = 1000;
inline constexpr int kMoveOnInterval = 10;

// The engine reported a failed open: in repeat one, the hint of a missing
// entry (its text followed by " 不存在或者无权访问！") when it does not exist;
// then the timer is armed afresh at the mode's pace.
void moveOnAfterFailedOpen();
// Drops a waiting move: the user played an entry, closed the video or changed
// the loop mode.
void cancelMoveAfterFailedOpen();
// The timer's tick: the next command, unless the engine has been given
// something else meanwhile (a live channel, say) and is no longer idle.
void onFailedOpenTimer();

}  // namespace player
