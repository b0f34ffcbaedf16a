// The one nesting limit of every reader of outside documents (JSON, XML, property lists, keyed
// archives) and of the property-list writer. No file the game reads or writes comes near it; a
// document nested deeper is refused as damaged before any recursive walk of it could run out of
// stack, and a value nested deeper is never written, so nothing written is refused when read back.
#pragma once

namespace velkor::platform {

/// Containers (arrays, objects, dictionaries, elements) nested inside one another, the outermost
/// counted as one.
inline constexpr int kMaxDocumentDepth = 64;

}  // namespace velkor::platform
