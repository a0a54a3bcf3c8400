// SPDX-License-Identifier: MIT
// Automatic repeats of a held Ctrl or Shift. X servers repeat no modifier
// key, yet a held fire key must keep firing the way a held arrow keeps
// steering. The two keys belong to two players and repeat independently.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct KeyRepeatTiming {
  int delayMs = 500;     // from the press to the first repeat
  int intervalMs = 33;   // between later repeats
};

class ModifierRepeat {
 public:
  // The key codes whose repeats this class delivers: Shift and Ctrl.
  static bool Handles(std::int16_t code);

  // A real press (not a repeat) at `nowMs` of the physical key `key` (its
  // scan code: each code has a left and a right key): the code's repeats
  // start over, unless the platform has been seen repeating it itself.
  void Press(std::int16_t code, std::uint32_t key, std::int64_t nowMs, KeyRepeatTiming timing);
  // The platform delivered a repeat of its own: from now on it repeats
  // that key, and a second stream would fire twice as often.
  void PlatformRepeats(std::int16_t code);
  // The repeats go on while the other key of the same code is held.
  void Release(std::int16_t code, std::uint32_t key);
  // The window lost the keyboard: no key counts as held any more.
  void ReleaseAll();

  // The codes whose repeat is due by `nowMs`, each at most once; a late
  // call does not make up for the repeats it missed.
  std::vector<std::int16_t> Due(std::int64_t nowMs);
  // When the next repeat falls due, if any key is held.
  std::optional<std::int64_t> NextDueMs() const;

 private:
  struct Stream {
    std::vector<std::uint32_t> held;
    std::optional<std::int64_t> dueMs;
    int intervalMs = 0;
    bool platformRepeats = false;
  };
  static std::optional<std::size_t> Slot(std::int16_t code);

  std::array<Stream, 2> streams_{};
};
