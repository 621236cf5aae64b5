#pragma once
// Line reading over bytes already in memory: the one rule behind file and memory
// readers. A line ends at LF (consumed) with one CR before it dropped; the last
// line needs no end; a double-byte character is taken whole, so a LF right after
// a lead byte does not end the line. A NUL or 0x1A byte ends a line and is not
// consumed: callers decide how their reading ends there (atDataEnd tells them),
// or whether it goes on after it (skipDataEndBytes). The bytes may be in memory
// already or be read a block at a time as the lines are asked for.
#include <functional>

#include "text.h"

namespace fw {

// Fills at most `size` bytes of `buffer` with the next bytes of a file or
// stream and returns how many: 0 at its end, a negative number on failure.
using BlockReader = std::function<long long(char* buffer, std::size_t size)>;
inline constexpr std::size_t kLineBlockSize = 64 * 1024;

class LineReader {
 public:
  LineReader() = default;
  // Over bytes already in memory.
  explicit LineReader(Bytes data) : data_(std::move(data)) {}
  // Over bytes taken block by block through `read` as lines are asked for: the
  // reader holds the block at hand and the line being read, never the whole,
  // so data of any size is read in the memory of its longest line. A failed
  // read ends the data as its end does (readFailed tells them apart).
  explicit LineReader(BlockReader read, std::size_t blockSize = kLineBlockSize) {
    readBlocksFrom(std::move(read), blockSize);
  }

  // The next line; at the end of the data, the empty text.
  Text readLine();
  // The read position is at the data's real end.
  bool atEnd() { return !holds(1); }
  // atEnd, or the next byte is NUL or 0x1A (which no read moves past).
  bool atDataEnd();
  // Moves past the NUL and 0x1A bytes at the read position, if any: for a
  // reader that takes such a byte as the end of its line, not of the data,
  // and reads on to the data's real end.
  void skipDataEndBytes();
  // A read through the BlockReader failed; what came before it was read.
  bool readFailed() const { return readFailed_; }
  // The bytes held now and not yet passed: all of them for a reader over
  // memory, at most a block and a byte for a reader over blocks.
  Bytes held() const { return data_.substr(pos_); }

 protected:
  void readBlocksFrom(BlockReader read, std::size_t blockSize = kLineBlockSize);
  // No block is read after this: the data ends after the bytes held.
  void stopReading() { read_ = nullptr; }

  Bytes data_;
  std::size_t pos_ = 0;

 private:
  // At least `count` bytes from the read position on are held; false when the
  // data ends before.
  bool holds(std::size_t count) { return data_.size() - pos_ >= count || readMore(count); }
  bool readMore(std::size_t count);

  BlockReader read_;
  std::size_t blockSize_ = kLineBlockSize;
  bool readFailed_ = false;
};

}  // namespace fw
