/*
 * Stands in for the player engine. Host calls such as open, close, play and pause change state_ at
 * once, then queue reports (state callbacks) and actions (deferred work) in steps_. Each queued
 * step posts a deliver message to the video window, which runs one step; tests instead drain the
 * queue with deliverPending. Every open and close bumps generation_, and a step or callback that
 * finds a newer generation stops, so a superseded open never finishes. A clock timer runs only
 * while playing and moves positionMs_ until the natural end, and items are kept as text in items_.
 */
#include "engine.h"

#include <algorithm>
#include <climits>

#include "config.h"
#include "optional_codec.h"
#include "video_window.h"

namespace standin {
namespace {

constexpr char kDefaultDevices[] = "主声音驱动程序;扬声器 (High Definition Audio 设备)";
constexpr char kDefaultRenderers[] =
    "客厅电视;uuid:5f0c7a52-0000-4c1e-8000-00000000a001|"
    "书房音箱;uuid:5f0c7a52-0000-4c1e-8000-00000000a002";
// Used when configNumber("discoveryDelay") gives nothing; startDiscovery clamps any value to
// 0–60000 ms.
constexpr int64_t kDefaultDiscoveryDelayMs = 500;
// Caps how many steps one deliverPending call runs, so reports that keep queueing new steps cannot
// loop without end.
constexpr int kRunawayLimit = 1000;

// picture() reads these items, so setting any of them repaints the window.
bool isOverlayItem(int32_t item) {
  return item == kOverlayShown || item == kOverlayX || item == kOverlayY || item == kOverlayText;
}

}  // namespace

// Seeding items 7, 1802 and 1803 makes config return "" or "0" for them instead of nullptr before
// the host sets anything.
Engine::Engine(Handle handle, const Callbacks& callbacks)
    : handle_(handle), callbacks_(callbacks), items_{{kEndCode, "0"}, {kDlnaRenderers, ""}, {kDlnaRenderer, ""}} {}

Engine::~Engine() {
  if (window_) DestroyWindow(window_);
}

bool Engine::createWindow(HWND parent, int x, int y, int width, int height) {
  window_ = createVideoWindow(*this, parent, x, y, width, height);
  return window_ != nullptr;
}

// ---- the queue ---------------------------------------------------------------

void Engine::queueReport(std::function<void()> report) {
  // A report survives dropActions and is run by closeNow; an action is discarded by both.
  steps_.push_back({true, std::move(report)});
  postDeliver(window_);
}

void Engine::queueAction(std::function<void()> action) {
  steps_.push_back({false, std::move(action)});
  postDeliver(window_);
}

void Engine::queueStateReport(int32_t oldState, int32_t newState, std::optional<int32_t> endCode) {
  queueReport([this, oldState, newState, endCode] {
    // The end code is stored before the callback, so a host that reads item 7 inside its state
    // callback already sees it.
    if (endCode) setEndCode(*endCode);
    notifyState(oldState, newState);
  });
}

void Engine::dropActions() {
  std::erase_if(steps_, [](const Step& step) { return !step.isReport; });
}

bool Engine::runNextStep() {
  if (steps_.empty()) return false;
  // The step is moved out before it runs, because running it may queue or erase steps and
  // invalidate the front element.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  step.run();
  return true;
}

void Engine::onDeliverMessage() { runNextStep(); }

// Steps queued while this runs are counted too; returns how many ran, at most maxSteps.
int Engine::deliverPending(int maxSteps) {
  int delivered = 0;
  runInWindow(window_, [&] {
    while (delivered < maxSteps && runNextStep()) ++delivered;
  });
  return delivered;
}

// ---- state -------------------------------------------------------------------

void Engine::setState(int32_t newState) {
  // The timer starts only on entering kPlaying. lastTick_ is reset then, so the first tick does
  // not count time spent in other states.
  const bool wasPlaying = state_ == kPlaying;
  state_ = newState;
  if (window_ && !wasPlaying && newState == kPlaying) {
    lastTick_ = GetTickCount64();
    SetTimer(window_, kClockTimer, kClockTickMs, nullptr);
  } else if (window_ && wasPlaying && newState != kPlaying) {
    KillTimer(window_, kClockTimer);
  }
  repaint(window_);
}

void Engine::notifyState(int32_t oldState, int32_t newState) {
  if (callbacks_.onState) callbacks_.onState(oldState, newState);
}

int32_t Engine::open(const Text& source) {
  // Inside the host's call, with the host's current folder and library search.
  loadOptionalCodec();
  // Over an open medium, the close reports (X→6, 6→0) are queued ahead of this open's 0→1, so the
  // host sees them in that order.
  if (state_ != kIdle) closeQueued();
  // Invalidates any completeOpen or natural-end step still queued for an earlier open.
  ++generation_;
  medium_.reset();
  positionMs_ = 0;
  setState(kOpening);
  queueStateReport(kIdle, kOpening);
  queueAction([this, source] { completeOpen(source); });
  return 1;
}

void Engine::completeOpen(const Text& source) {
  std::optional<Medium> medium = probeMedium(source);
  if (!medium) return failOpen();
  const uint64_t generation = generation_;
  const Text destination = items_[kConversionFile];
  // A conversion goes 1→5, then straight into the natural end (5→6, 6→0 with end code 0). The
  // conversion program waits for exactly that idle state.
  if (!destination.empty()) {
    // A conversion: the next open plays again.
    items_[kConversionFile] = "";
    if (!convertMedium(*medium, destination)) return failOpen();
    medium_ = medium;
    setState(kPlaying);
    notifyState(kOpening, kPlaying);
    // The host's callback may have opened or closed again meanwhile; then this medium must not end
    // on its own.
    if (generation == generation_) beginNaturalEnd();
    return;
  }
  medium_ = medium;
  if (callbacks_.onOpened) callbacks_.onOpened();
  // onOpened may have closed or reopened; then this open does not go on to kPlaying.
  if (generation != generation_) return;
  setState(kPlaying);
  notifyState(kOpening, kPlaying);
}

void Engine::failOpen() {
  setState(kIdle);
  setEndCode(kEndFailedOpen);
  notifyState(kOpening, kIdle);
}

int32_t Engine::close() {
  // Returns 0, and does nothing, when nothing is open.
  if (state_ == kIdle) return 0;
  runInWindow(window_, [this] { closeNow(); });
  return 1;
}

// Inside the window's message handling: what is queued first, then this close.
void Engine::closeNow() {
  // Runs the queued reports in order and discards the queued actions, so the host gets every
  // pending report before this close's own. It stops if a report's callback started another open
  // or close.
  const uint64_t generation = ++generation_;
  while (!steps_.empty()) {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.isReport) step.run();
    if (generation != generation_) return;
  }
  const int32_t oldState = state_;
  if (oldState == kIdle) return;
  // Already closing (a natural end was under way): no second X→6 report. Its 6→0 action was
  // dropped above, so the end code becomes kEndClosed.
  if (oldState != kClosing) {
    setState(kClosing);
    notifyState(oldState, kClosing);
    if (generation != generation_) return;
  }
  medium_.reset();
  positionMs_ = 0;
  setState(kIdle);
  setEndCode(kEndClosed);
  notifyState(kClosing, kIdle);
}

// An open over an open medium closes it first, reporting in order afterwards.
void Engine::closeQueued() {
  ++generation_;
  dropActions();
  // When state_ is already kClosing, its X→6 report is still queued, because dropActions keeps
  // reports; only 6→0 is added.
  if (state_ != kClosing) queueStateReport(state_, kClosing);
  medium_.reset();
  positionMs_ = 0;
  // state_ is idle at once, while the host learns of the close only as the queued reports are
  // delivered.
  setState(kIdle);
  queueStateReport(kClosing, kIdle, kEndClosed);
}

int32_t Engine::play() {
  // Play works only from paused and pause only from playing; either call returns 0 and changes
  // nothing otherwise.
  if (state_ != kPaused) return 0;
  setState(kPlaying);
  queueStateReport(kPaused, kPlaying);
  return 1;
}

int32_t Engine::pause() {
  if (state_ != kPlaying) return 0;
  setState(kPaused);
  queueStateReport(kPlaying, kPaused);
  return 1;
}

int32_t Engine::setPosition(int32_t milliseconds) {
  if (!medium_ || (state_ != kPlaying && state_ != kPaused)) return 0;
  const int64_t end = medium_->live ? INT_MAX : medium_->durationMs;
  // For example, 90000 on a 60000 ms medium becomes 60000, and -5 becomes 0. The end is reached on
  // the next advance while playing.
  positionMs_ = std::clamp<int64_t>(milliseconds, 0, end);
  repaint(window_);
  return 1;
}

// ---- the clock ---------------------------------------------------------------

void Engine::advance(int64_t milliseconds) {
  if (state_ != kPlaying || !medium_) return;
  // A negative step is ignored, so the position never moves back. A live medium never ends.
  positionMs_ += std::max<int64_t>(milliseconds, 0);
  if (!medium_->live && positionMs_ >= medium_->durationMs) {
    positionMs_ = medium_->durationMs;
    beginNaturalEnd();
  }
  repaint(window_);
}

// 5 -> 6 at once; 6 -> 0 with item 7 = 0 as the next step, unless a close
// comes first.
void Engine::beginNaturalEnd() {
  setState(kClosing);
  // If a close comes first, closeNow or closeQueued drops the queued action, and that close's
  // kEndClosed applies instead of kEndNatural.
  queueStateReport(kPlaying, kClosing);
  queueAction([this] {
    medium_.reset();
    positionMs_ = 0;
    setState(kIdle);
    setEndCode(kEndNatural);
    notifyState(kClosing, kIdle);
  });
}

void Engine::onClockTick() {
  const uint64_t now = GetTickCount64();
  // animationMs_ advances in every state that has ticks. With manualClock() the position moves
  // only through advanceClock.
  const int64_t elapsed = static_cast<int64_t>(now - lastTick_);
  lastTick_ = now;
  animationMs_ += elapsed;
  if (!manualClock()) {
    advance(elapsed);
  } else {
    repaint(window_);
  }
}

void Engine::advanceClock(int64_t milliseconds) {
  runInWindow(window_, [&] { advance(milliseconds); });
  // Delivers the reports that a natural end queued before returning to the test.
  deliverPending(kRunawayLimit);
}

// ---- what a test fires -------------------------------------------------------

void Engine::fireStateChange(int32_t oldState, int32_t newState) {
  setState(newState);
  queueStateReport(oldState, newState);
  deliverPending(kRunawayLimit);
}

void Engine::fireOpened() {
  queueReport([this] {
    if (callbacks_.onOpened) callbacks_.onOpened();
  });
  deliverPending(kRunawayLimit);
}

void Engine::fireMessage(int32_t message, int32_t wParam, int32_t lParam) {
  queueReport([this, message, wParam, lParam] {
    if (callbacks_.onMessage) callbacks_.onMessage(message, wParam, lParam);
  });
  deliverPending(kRunawayLimit);
}

void Engine::forwardInput(UINT message, WPARAM wParam, LPARAM lParam) {
  // The message's own 32-bit values; a key release keeps bit 31, so lParam is
  // negative then.
  if (callbacks_.onMessage) {
    // Casting through uint32_t keeps the low 32 bits of WPARAM and LPARAM on 64-bit builds.
    callbacks_.onMessage(static_cast<int32_t>(message),
                         static_cast<int32_t>(static_cast<uint32_t>(wParam)),
                         static_cast<int32_t>(static_cast<uint32_t>(lParam)));
  }
}

// ---- measurements ------------------------------------------------------------

int32_t Engine::duration() const {
  // Clamped so a duration above INT_MAX reads as INT_MAX rather than wrapping.
  return medium_ ? static_cast<int32_t>(std::min<int64_t>(medium_->durationMs, INT_MAX)) : 0;
}

int32_t Engine::position() const {
  return static_cast<int32_t>(std::min<int64_t>(positionMs_, INT_MAX));
}

int32_t Engine::videoWidth() const { return medium_ ? medium_->width : 0; }

int32_t Engine::videoHeight() const { return medium_ ? medium_->height : 0; }

int32_t Engine::setVolume(int32_t volume) {
  volume_ = volume;
  return 1;
}

int32_t Engine::setLogo(HBITMAP logo) {
  logo_ = logo;
  repaint(window_);
  return 1;
}

// ---- items -------------------------------------------------------------------

const char* Engine::config(int32_t item) {
  switch (item) {
    case kAudioDevices:
      returnedText_ = configValue("devices", kDefaultDevices);
      break;
    case kFrameRate:
      // Reads "0.00" unless a medium is playing.
      returnedText_ = (state_ == kPlaying && medium_) ? medium_->frameRate : Text("0.00");
      break;
    case kOverlayAvailable:
      returnedText_ = configValue("overlay", "1");
      break;
    default: {
      auto found = items_.find(item);
      // An item never set reads as nullptr, unlike one set to "".
      if (found == items_.end()) return nullptr;
      returnedText_ = found->second;
    }
  }
  // The pointer stays valid only until the next config call overwrites returnedText_.
  return returnedText_.c_str();
}

int32_t Engine::setConfig(int32_t item, const Text& value) {
  // Every item is stored, but items 10, 121 and 601 are answered by the switch in config, so
  // values set for them are never read back.
  items_[item] = value;
  if (isOverlayItem(item)) repaint(window_);
  if (item == kDlnaDiscover && value == "1") {
    discoveryStarted_ = true;
    startDiscovery();
  }
  // A refresh starts a search only after a discover has; other values are just stored.
  if (item == kDlnaRefresh && value == "1" && discoveryStarted_) startDiscovery();
  return 1;
}

// The list the host finds in 1802 after a short delay; until then the list
// found before stays.
void Engine::startDiscovery() {
  // Without a window there is no timer, and the list is filled at once.
  if (!window_) return onDiscoveryDone();
  const int64_t delay = configNumber("discoveryDelay", kDefaultDiscoveryDelayMs);
  SetTimer(window_, kDiscoveryTimer, static_cast<UINT>(std::clamp<int64_t>(delay, 0, 60000)), nullptr);
}

void Engine::onDiscoveryDone() {
  // Killing the timer makes each search finish once.
  if (window_) KillTimer(window_, kDiscoveryTimer);
  Text lines;
  // Turns the '|'-separated list into CRLF-separated lines: "a;1|b;2" becomes "a;1\r\nb;2".
  for (const Text& renderer : splitAt(configValue("renderers", kDefaultRenderers), '|')) {
    if (!lines.empty()) lines += "\r\n";
    lines += renderer;
  }
  items_[kDlnaRenderers] = lines;
}

// ---- the picture -------------------------------------------------------------

Picture Engine::picture() const {
  Picture picture;
  picture.state = state_;
  picture.logo = logo_;
  if (medium_) {
    picture.hasMedium = true;
    picture.mediumName = medium_->name;
    picture.durationMs = medium_->durationMs;
    picture.live = medium_->live;
    picture.hasVideo = medium_->width > 0;
  }
  picture.positionMs = positionMs_;
  picture.animationMs = animationMs_;
  auto item = [this](int32_t number) {
    auto found = items_.find(number);
    return found == items_.end() ? Text() : found->second;
  };
  // Only exactly "1" shows the overlay; atoi reads a missing or non-numeric place as 0.
  picture.overlayShown = item(kOverlayShown) == "1";
  picture.overlayX = std::atoi(item(kOverlayX).c_str());
  picture.overlayY = std::atoi(item(kOverlayY).c_str());
  picture.overlayText = item(kOverlayText);
  return picture;
}

}  // namespace standin
