// SPDX-License-Identifier: MIT
#include "key_map.h"

#include <QtCore/qnamespace.h>
#include <QtGlobal>
#include <array>

namespace {

bool IsLetter(std::uint32_t code) { return code >= 'A' && code <= 'Z'; }

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// X11 and Wayland scan codes (evdev + 8) of the Latin letter keys, by the
// letter a US layout puts on them.
constexpr std::array<char, 35> kLetterRows{
    // 24 .. 33: Q W E R T Y U I O P, then [ ] Enter Ctrl
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 0, 0, 0, 0,
    // 38 .. 46: A S D F G H J K L, then ; ' ` Shift backslash
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 0, 0, 0, 0, 0,
    // 52 .. 58: Z X C V B N M
    'Z', 'X', 'C', 'V', 'B', 'N', 'M'};
constexpr std::uint32_t kFirstScanCode = 24;

std::optional<std::int16_t> LetterAtScanCode(std::uint32_t scanCode) {
  if (scanCode < kFirstScanCode || scanCode >= kFirstScanCode + kLetterRows.size()) {
    return std::nullopt;
  }
  const char letter = kLetterRows[scanCode - kFirstScanCode];
  if (letter == 0) return std::nullopt;
  return static_cast<std::int16_t>(letter);
}
#else
// Scan codes there follow other tables; the virtual key already names the letter.
std::optional<std::int16_t> LetterAtScanCode(std::uint32_t) { return std::nullopt; }
#endif

}  // namespace

std::optional<std::int16_t> VirtualKeyCode(int qtKey, std::uint32_t nativeScanCode,
                                           std::uint32_t nativeVirtualKey) {
  switch (qtKey) {
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_F2: return 113;
    default: break;
  }
  // Qt names a letter key by its capital, shifted or not.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
    return static_cast<std::int16_t>('A' + (qtKey - Qt::Key_A));
  }
  // Windows virtual keys name the physical Latin letter under any layout;
  // X11 keysyms in this range are the Latin capitals, which Qt named above.
  if (IsLetter(nativeVirtualKey)) return static_cast<std::int16_t>(nativeVirtualKey);
  return LetterAtScanCode(nativeScanCode);
}
