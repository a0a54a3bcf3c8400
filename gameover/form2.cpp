// SPDX-License-Identifier: MIT
#include "gameover/form2.h"

#include <string>

#include "game/game.h"

namespace {

toolkit::Label MakeLabel(float left, float top, float width, float height, std::string caption) {
  toolkit::Label label;
  label.Left = left;
  label.Top = top;
  label.Width = width;
  label.Height = height;
  label.Caption = std::move(caption);
  label.Transparent = true;
  return label;
}

}  // namespace

// Width and Height use a finer scale than the client size, 15 units to the pixel: 312 * 15 = 4680
// and 176 * 15 = 2640. The controls are placed in client pixels.
Form2::Form2(Game& game) : game_(game) {
  Caption = "Form2";
  Width = 4680;
  Height = 2640;
  ClientWidth = 312;
  ClientHeight = 176;

  Label1 = MakeLabel(36, 6, 232, 31, "КОНЕЦ ИГРЫ");
  Label1.LabelFont = toolkit::Font{"MS Sans Serif", 24, true, false};
  Label2 = MakeLabel(12, 51, 118, 19, "Победитель");
  Label2.LabelFont = toolkit::Font{"MS Sans Serif", 12, true, false};
  Image1.SetStretch(true);
  Image1.Left = 21;
  Image1.Top = 75;
  Image1.Width = 70;
  Image1.Height = 67;
  Label3 = MakeLabel(114, 84, 85, 16, "Набрано очков :");
  Label5 = MakeLabel(228, 84, 6, 13, "0");
  Label5.AutoSize = true;
  Label4 = MakeLabel(114, 117, 109, 16, "Отрыв от опонента:");
  Label6 = MakeLabel(228, 117, 6, 13, "0");
  Label6.AutoSize = true;
  Command1 = toolkit::CommandButton{84, 150, 139, 19, "Начать снова", true};
}

void Form2::Command1_Click() {
  // Seeding comes first because the wall and bonus placements draw from this generator; later, it
  // would not affect the new layout.
  game_.Randomize();
  Form1& form1 = game_.form1();
  form1.StayWallImage();
  form1.StayBonusImage();
  auto& Tanks = game_.module1.Tanks;
  Tanks[0].PowerShot = 0;
  Tanks[1].PowerShot = 0;
  Tanks[0].Score = 0;
  Tanks[1].Score = 0;
  Tanks[0].Health = 100;
  Tanks[1].Health = 100;
  Tanks[0].Lives = 5;
  Tanks[1].Lives = 5;
  // Tick does nothing while the interval is 0, so the new match needs a nonzero value to run.
  form1.Timer1.Interval = 10;
  // Takes this window out of form2_, so form2() is null from here on.
  game_.UnloadForm2();
}
