// SPDX-License-Identifier: MIT
// A tank without health explodes and loses a life; its last life ends the match.
#include <cstdint>
#include <string>

#include "battle/form1.h"
#include "game/game.h"

void Form1::TankDie(std::int16_t TankNum) {
  TankRecord& T = Tanks[TankNum];
  T.Health = 100;
  T.PowerShot = 0;
  T.Lives -= 1;
  if (T.Lives <= 0) {
    Timer1.Interval = 0;
    Form2& form2 = game_.ShowForm2();
    // Equal scores name tank 1; lives take no part.
    const int winner = Tanks[0].Score > Tanks[1].Score ? 0 : 1;
    const int loser = 1 - winner;
    form2.Image1.SetPicture(winner == 0 ? Image3[1].GetPicture() : Image4[1].GetPicture());
    form2.Label5.Caption = std::to_string(Tanks[winner].Score);
    form2.Label6.Caption = std::to_string(Tanks[winner].Score - Tanks[loser].Score);
  }
  T.Exploding = 1;
  Image1[TankNum].SetPicture(ExploImage.GetPicture());
}
