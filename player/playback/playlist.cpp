/*
 * Keeps the single player playlist: its entries, a parallel vector of identities, the current
 * index and the place of a removed current entry. Indices run from 1, and lookups out of range
 * give nullptr or 0. Identities come from a counter that only rises, so the vector stays sorted
 * and indexOf can binary-search it. Each change of the entries raises changes_. setCurrent and
 * setRemovedPlace each zero the other's field.
 */
#include "player/playback/playlist.h"

#include <algorithm>

namespace player {

Playlist playlist;

const fw::Text* Playlist::entry(int index) const {
  if (index < 1 || static_cast<std::size_t>(index) > entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(index) - 1];
}

Playlist::EntryId Playlist::idAt(int index) const {
  if (index < 1 || static_cast<std::size_t>(index) > ids_.size()) return 0;
  return ids_[static_cast<std::size_t>(index) - 1];
}

int Playlist::indexOf(EntryId id) const {
  // lastId_ is raised before each use, so no entry gets 0 and it can mean "none".
  if (id == 0) return 0;
  // Identities rise with the elements' order: no removal or rewrite reorders them.
  const auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
  if (at == ids_.end() || *at != id) return 0;
  return static_cast<int>(at - ids_.begin()) + 1;
}

void Playlist::setCurrent(int index) {
  current_ = index;
  removedPlace_ = 0;
}

void Playlist::setRemovedPlace(int place) {
  current_ = 0;
  removedPlace_ = place;
}

void Playlist::replaceAll(fw::TextArray entries) {
  entries_ = std::move(entries);
  ids_.resize(entries_.size());
  // Fresh identities even for texts equal to old ones, so earlier ids report the old entries gone.
  for (EntryId& id : ids_) id = ++lastId_;
  ++changes_;
}

void Playlist::append(fw::Text entry) {
  entries_.push_back(std::move(entry));
  ids_.push_back(++lastId_);
  ++changes_;
}

bool Playlist::rewriteEntry(int index, const fw::Text& expected, fw::Text replacement) {
  if (index < 1 || static_cast<std::size_t>(index) > entries_.size()) return false;
  fw::Text& element = entries_[static_cast<std::size_t>(index) - 1];
  if (element != expected) return false;
  element = std::move(replacement);
  ++changes_;
  return true;
}

void Playlist::remove(const std::vector<bool>& doomed) {
  const auto isDoomed = [&doomed](std::size_t i) { return i < doomed.size() && doomed[i]; };
  // The current entry's place counted before anything moves.
  const bool alreadyRemoved = removedPlace_ != 0;
  // Example: current 4 with flags set at indices 1 and 4 gives before 1 and currentGoes, so the
  // removed place is 3, where the old fifth entry now stands.
  const int at = alreadyRemoved ? removedPlace_ : current_;
  int before = 0;
  for (std::size_t i = 0; at >= 1 && i < static_cast<std::size_t>(at) - 1 && i < entries_.size(); ++i) {
    if (isDoomed(i)) ++before;
  }
  // A current index already beyond the end counts as not removed.
  const bool currentGoes = !alreadyRemoved && at >= 1 && isDoomed(static_cast<std::size_t>(at) - 1) &&
                           static_cast<std::size_t>(at) <= entries_.size();

  // One pass, however many elements go.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (isDoomed(i)) continue;
    if (kept != i) {
      entries_[kept] = std::move(entries_[i]);
      ids_[kept] = ids_[i];
    }
    ++kept;
  }
  // Nothing removed: no change is counted and the current index stays.
  if (kept == entries_.size()) return;
  entries_.resize(kept);
  ids_.resize(kept);
  ++changes_;

  if (at < 1) return;   // no entry was current yet
  if (alreadyRemoved || currentGoes) {
    setRemovedPlace(at - before);
  } else {
    current_ = at - before;
  }
}

void Playlist::reset() {
  // Swapping with empty vectors gives back capacity that clear() would keep.
  fw::TextArray().swap(entries_);
  std::vector<EntryId>().swap(ids_);
  current_ = 0;
  removedPlace_ = 0;
  ++changes_;
}

}  // namespace player
