#pragma once
// Files dropped as the shell drops them.
#include <windows.h>

#include <string>
#include <vector>

namespace support {

// The DROPFILES block the shell hands over with WM_DROPFILES, its names as ANSI
// or as wide text. The receiver's DragFinish frees it: post it, never free it.
HGLOBAL dropFilesBlock(const std::vector<std::string>& names, bool wide = false);

}  // namespace support
