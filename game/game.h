// SPDX-License-Identifier: MIT
// The running program: the tank table, the two windows and the random
// generator, and the events the toolkit delivers to them. The front end,
// the tests and the fuzzer all drive the game through this one object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/form1.h"
#include "battle/module1.h"
#include "gameover/form2.h"
#include "toolkit/random.h"

class Game {
 public:
  using Clock = std::function<float()>;

  // Builds the main window from its design. Nothing runs until Start().
  explicit Game(toolkit::RandomSource& random, Clock timeOfDay = toolkit::SecondsSinceMidnight);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Module1 module1;  // declared first: the windows hold a reference into it

  Form1& form1() { return *form1_; }
  const Form1& form1() const { return *form1_; }
  // The game-over window while it is loaded, else null.
  Form2* form2() { return form2_.get(); }
  const Form2* form2() const { return form2_.get(); }

  // Events, as the toolkit delivers them, one at a time.
  void Start();  // Form_Load
  void Tick();   // an expiry of Timer1; nothing while its interval is 0
  void KeyDown(std::int16_t keyCode, std::int16_t shift = 0);
  void ClickCommand1();  // the game-over button or Enter; nothing if not loaded
  void Close();          // the user closes the main window
  bool Ended() const { return ended_; }

  // Services the windows call.
  void Randomize();  // seeds the generator from the time of day
  float Rnd();
  Form2& ShowForm2();  // builds it from its design when not loaded
  void UnloadForm2();  // nothing if not loaded

 private:
  toolkit::RandomSource& random_;
  Clock timeOfDay_;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form2> unloading_;  // kept until its own click handler has returned
  bool ended_ = false;
};
