// SPDX-License-Identifier: MIT
// The game-over window: the winner's picture, score and lead, and the button
// that starts a new match.
#pragma once

#include "toolkit/controls.h"

class Game;

class Form2 : public toolkit::Form {
 public:
  explicit Form2(Game& game);  // built from the design
  Form2(const Form2&) = delete;
  Form2& operator=(const Form2&) = delete;

  toolkit::Label Label1;  // "КОНЕЦ ИГРЫ"
  toolkit::Label Label2;  // "Победитель"
  toolkit::Image Image1;  // the winner's picture, stretched
  toolkit::Label Label3;  // "Набрано очков :"
  toolkit::Label Label5;  // the winner's score
  toolkit::Label Label4;  // "Отрыв от опонента:"
  toolkit::Label Label6;  // the winner's lead
  toolkit::CommandButton Command1;

  // Also raised by Enter, the button being the window's default.
  void Command1_Click();

 private:
  Game& game_;
};
