// SPDX-License-Identifier: MIT
#include "game/game.h"

Game::Game(toolkit::RandomSource& random, Clock timeOfDay)
    : random_(random), timeOfDay_(std::move(timeOfDay)), form1_(std::make_unique<Form1>(*this)) {}

void Game::Start() { form1_->Form_Load(); }

void Game::Tick() {
  if (ended_ || form1_->Timer1.Interval == 0) return;
  form1_->Timer1_Timer();
}

void Game::KeyDown(std::int16_t keyCode, std::int16_t shift) {
  if (ended_) return;
  form1_->Form_KeyDown(keyCode, shift);
}

void Game::ClickCommand1() {
  if (ended_ || !form2_) return;
  form2_->Command1_Click();
  // Command1_Click ends in UnloadForm2, which only moves the window into unloading_, so the window
  // outlives its own running handler. The reset frees it once that call has returned.
  unloading_.reset();
}

void Game::Close() {
  if (ended_) return;
  std::int16_t cancel = 0;
  form1_->Form_Unload(cancel);
  unloading_.reset();
  // The game ends whatever Form_Unload leaves in cancel, and a second Close does nothing.
  ended_ = true;
}

void Game::Randomize() { random_.Randomize(timeOfDay_()); }

float Game::Rnd() { return random_.Rnd(); }

Form2& Game::ShowForm2() {
  if (!form2_) form2_ = std::make_unique<Form2>(*this);
  return *form2_;
}

void Game::UnloadForm2() {
  if (form2_) unloading_ = std::move(form2_);
}
