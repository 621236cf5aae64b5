#include "framework/lines.h"

namespace fw {
namespace {

bool endsData(char c) { return c == '\0' || c == '\x1A'; }

}  // namespace

void LineReader::readBlocksFrom(BlockReader read, std::size_t blockSize) {
  data_.clear();
  pos_ = 0;
  read_ = std::move(read);
  blockSize_ = blockSize == 0 ? 1 : blockSize;
  readFailed_ = false;
}

bool LineReader::readMore(std::size_t count) {
  if (!read_) return false;
  // The bytes passed already go first, so what is held stays within a block
  // of the read position.
  data_.erase(0, pos_);
  pos_ = 0;
  while (read_ && data_.size() < count) {
    const std::size_t had = data_.size();
    data_.resize(had + blockSize_);
    const long long got = read_(data_.data() + had, blockSize_);
    data_.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got <= 0) {
      readFailed_ = got < 0;
      read_ = nullptr;
    }
  }
  return data_.size() >= count;
}

bool LineReader::atDataEnd() { return !holds(1) || endsData(data_[pos_]); }

void LineReader::skipDataEndBytes() {
  while (holds(1) && endsData(data_[pos_])) ++pos_;
}

Text LineReader::readLine() {
  Text line;
  bool lastIsDoubleByte = false;
  while (holds(1)) {
    const char c = data_[pos_];
    if (endsData(c)) break;
    if (c == '\n') {
      ++pos_;
      break;
    }
    // A lead byte takes the next byte along, even a LF, but never a byte that
    // ends the data: the data ends there whatever comes after it.
    if (isLeadByte(static_cast<unsigned char>(c)) && holds(2) && !endsData(data_[pos_ + 1])) {
      line.append(data_, pos_, 2);
      pos_ += 2;
      lastIsDoubleByte = true;
      continue;
    }
    line += c;
    lastIsDoubleByte = false;
    ++pos_;
  }
  // One CR at the end of the line goes, whether a LF or the end of the data
  // follows it; a CR anywhere else stays. A CR taken as a trail byte is no CR.
  if (!line.empty() && line.back() == '\r' && !lastIsDoubleByte) line.pop_back();
  return line;
}

}  // namespace fw
