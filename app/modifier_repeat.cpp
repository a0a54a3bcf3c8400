// SPDX-License-Identifier: MIT
#include "modifier_repeat.h"

#include <algorithm>

namespace {
// Keeps one stream of repeats per key code; a code's place in this array is also its place in
// streams_. Press sets a due time, Due hands out the codes whose time has come and sets their next
// one, and NextDueMs tells the caller when to ask again. No clock is read here, so every nowMs
// must come from the same one.
constexpr std::array<std::int16_t, 2> kCodes{16, 17};  // Shift, Ctrl
}  // namespace

std::optional<std::size_t> ModifierRepeat::Slot(std::int16_t code) {
  const auto* at = std::find(kCodes.begin(), kCodes.end(), code);
  if (at == kCodes.end()) return std::nullopt;
  return static_cast<std::size_t>(at - kCodes.begin());
}

bool ModifierRepeat::Handles(std::int16_t code) { return Slot(code).has_value(); }

void ModifierRepeat::Press(std::int16_t code, std::uint32_t key, std::int64_t nowMs,
                           KeyRepeatTiming timing) {
  const auto slot = Slot(code);
  if (!slot) return;
  Stream& stream = streams_[*slot];
  if (stream.platformRepeats) return;
  if (std::find(stream.held.begin(), stream.held.end(), key) == stream.held.end()) {
    stream.held.push_back(key);
  }
  // At least 1 ms, as an interval of zero would leave the code due again at once, without end.
  stream.dueMs = nowMs + std::max(timing.delayMs, 1);
  stream.intervalMs = std::max(timing.intervalMs, 1);
}

void ModifierRepeat::PlatformRepeats(std::int16_t code) {
  if (const auto slot = Slot(code)) {
    // Clearing the stream also drops a repeat already scheduled here.
    streams_[*slot] = Stream{};
    streams_[*slot].platformRepeats = true;
  }
}

void ModifierRepeat::Release(std::int16_t code, std::uint32_t key) {
  const auto slot = Slot(code);
  if (!slot) return;
  Stream& stream = streams_[*slot];
  std::erase(stream.held, key);
  if (stream.held.empty()) stream.dueMs.reset();
}

void ModifierRepeat::ReleaseAll() {
  // platformRepeats stays set, as losing the keyboard does not change what the platform does.
  for (Stream& stream : streams_) {
    stream.held.clear();
    stream.dueMs.reset();
  }
}

std::vector<std::int16_t> ModifierRepeat::Due(std::int64_t nowMs) {
  std::vector<std::int16_t> due;
  for (std::size_t i = 0; i < streams_.size(); ++i) {
    Stream& stream = streams_[i];
    if (!stream.dueMs || *stream.dueMs > nowMs) continue;
    due.push_back(kCodes[i]);
    std::int64_t next = *stream.dueMs + stream.intervalMs;
    // With 33 ms between repeats and one due at 500, a call at 520 sets 533 and keeps the rhythm;
    // a call at 600 finds 533 past and sets 633.
    if (next <= nowMs) next = nowMs + stream.intervalMs;
    stream.dueMs = next;
  }
  return due;
}

std::optional<std::int64_t> ModifierRepeat::NextDueMs() const {
  std::optional<std::int64_t> next;
  for (const Stream& stream : streams_) {
    if (stream.dueMs && (!next || *stream.dueMs < *next)) next = stream.dueMs;
  }
  return next;
}
