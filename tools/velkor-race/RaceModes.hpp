// velkor-race run --mode: a race started and ended through the race façade in one of the game's
// modes, printing what each race end did (stars, records written, popups chosen).
#pragma once

namespace velkor::racetool {

/// velkor-race run --mode single-player|special-pack|user-level|multiplayer
///   (--world W --level L | --level-file F) [--input FILE] [--max-frames N] [--data DIR]
///   [--opponent-time T]
int runModeCommand(int argc, char** argv);

}  // namespace velkor::racetool
