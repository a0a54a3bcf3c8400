// SPDX-License-Identifier: MIT
// Turns a Qt key event into the Windows virtual-key code the game expects.
#pragma once

#include <cstdint>
#include <optional>

// The code for a key-down, or none for a key the game has no code for.
// Letters give their capital's code whatever Shift and Caps Lock say; where
// the layout has no Latin letters (Cyrillic), the physical key decides.
std::optional<std::int16_t> VirtualKeyCode(int qtKey, std::uint32_t nativeScanCode,
                                           std::uint32_t nativeVirtualKey);
