/*
 * Asks for the optional codec by name until a load succeeds.
 */
#include "optional_codec.h"

#include <windows.h>

namespace standin {

void loadOptionalCodec() {
  static HMODULE codec = nullptr;
  if (codec == nullptr) codec = LoadLibraryA(kOptionalCodecLibrary);
}

}  // namespace standin
