/*
 * Builds, in movable global memory, the block a WM_DROPFILES message carries: a DROPFILES header
 * whose pFiles points just past itself, then each name ending in a NUL, then one more NUL.
 */
#include "tests/support/drop_files.h"

#include <shlobj.h>

#include <cstring>

namespace support {

HGLOBAL dropFilesBlock(const std::vector<std::string>& names, bool wide) {
  std::wstring wideNames;
  std::string ansiNames;
  for (const std::string& name : names) {
    if (wide) {
      // Each name is converted from the ANSI code page twice: once to measure it, once to fill the
      // buffer.
      const int n = MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
      std::wstring converted(static_cast<std::size_t>(n), L'\0');
      MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), converted.data(), n);
      wideNames += converted;
      wideNames += L'\0';
    } else {
      ansiNames += name;
      ansiNames += '\0';
    }
  }
  // One extra character is counted for the list's final NUL; GMEM_ZEROINIT supplies that NUL and
  // the rest of the header, so only the names are copied.
  const std::size_t namesSize = wide ? (wideNames.size() + 1) * sizeof(wchar_t) : ansiNames.size() + 1;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + namesSize);
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = wide ? TRUE : FALSE;
  char* at = reinterpret_cast<char*>(header) + sizeof(DROPFILES);
  if (wide) {
    std::memcpy(at, wideNames.data(), wideNames.size() * sizeof(wchar_t));
  } else {
    std::memcpy(at, ansiNames.data(), ansiNames.size());
  }
  GlobalUnlock(memory);
  return memory;
}

}  // namespace support
