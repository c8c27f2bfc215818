// The character codes the windows' key handlers receive: a typed character's own code
// (Latin-1), and these for the keys that type none.
#pragma once

namespace syl {

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyApostrophe = 39;

}  // namespace syl
