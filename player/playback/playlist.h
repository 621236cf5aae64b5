#pragma once
// The playlist: its entries, which of them is current, and a count of its
// changes. Every change of the entries goes through this type, so whoever
// shows the playlist learns of each one by watching the count, wherever in the
// player the change was made.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/text.h"

namespace player {

class Playlist {
 public:
  // Stays with an entry while it is in the playlist, through the rewrite of
  // its text by a conversion and the removal of other entries; never given to
  // another entry, so it tells whether an entry seen earlier is still there.
  using EntryId = std::uint64_t;

  // ---- the entries (paths or addresses), indexed from 1 ----

  const fw::TextArray& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  int count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  // The entry at the index, or nullptr when the index names none.
  const fw::Text* entry(int index) const;
  // The entry's identity, or 0 when the index names none.
  EntryId idAt(int index) const;
  // Where the entry of that identity stands now, or 0 once it has gone.
  int indexOf(EntryId id) const;

  // ---- the current entry ----

  // The index the current entry was given: 0 before any, and 0 while the
  // current entry is a removed one (removedPlace). It may name no element:
  // the playlist can shrink or be replaced behind it; readers check.
  int currentIndex() const { return current_; }
  // The element at currentIndex, or nullptr.
  const fw::Text* currentEntry() const { return entry(current_); }
  // Once the current entry was removed (it may still be playing): the place
  // it held, that is the index of the entry that followed it, from where the
  // next and previous commands go on; 0 otherwise.
  int removedPlace() const { return removedPlace_; }
  // Another entry becomes current; a removed entry's place is forgotten.
  void setCurrent(int index);
  // The current entry stays a removed one whose place is now `place`.
  void setRemovedPlace(int place);

  // ---- changes of the entries ----

  // Goes up by one with each change of the entries below (not with a change
  // of the current entry), and never goes back.
  std::uint64_t changeCount() const { return changes_; }
  // Every entry replaced by these, each a new entry. The current index stays
  // as it was: the caller says what becomes current.
  void replaceAll(fw::TextArray entries);
  void clear() { replaceAll({}); }
  void append(fw::Text entry);
  // The element at `index` rewritten as `replacement` (the same entry under
  // a new text), only while it holds `expected`. True when it was rewritten.
  bool rewriteEntry(int index, const fw::Text& expected, fw::Text replacement);
  // Removes the elements whose flag is set (flags past the end count as
  // unset). The current entry keeps its index among those that stay; when it
  // is removed itself, it becomes a removed entry at the place it leaves.
  void remove(const std::vector<bool>& doomed);
  // Empty, with nothing current, and the entries' memory given back.
  void reset();

 private:
  fw::TextArray entries_;
  std::vector<EntryId> ids_;   // one per element of entries_
  EntryId lastId_ = 0;
  int current_ = 0;
  int removedPlace_ = 0;
  std::uint64_t changes_ = 0;
};

// The one playlist of the player.
extern Playlist playlist;

}  // namespace player
