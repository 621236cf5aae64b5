#pragma once
// A decoder that the engine uses where it is installed and does without where
// it is not, loaded by its bare file name as an engine's optional codec is: the
// host's library search decides which file of that name runs in the host.

namespace standin {

inline constexpr char kOptionalCodecLibrary[] = "StandInCodec.dll";

// Asks for the library by name at each open until one was found; a library
// found stays loaded.
void loadOptionalCodec();

}  // namespace standin
