// SPDX-License-Identifier: MIT
// The battle window as it is built, before Form_Load runs.
#include <string>

#include "assets/picture_catalog.h"
#include "battle/form1.h"
#include "game/game.h"

namespace {

using assets::Get;
using toolkit::Label;

Label MakeLabel(float left, float top, float width, float height, std::string caption) {
  Label label;
  label.Left = left;
  label.Top = top;
  label.Width = width;
  label.Height = height;
  label.Caption = std::move(caption);
  return label;
}

// 6 x 13 fits the starting caption; AutoSize is on because ShowTankInfo later puts in numbers of
// other lengths.
Label MakeNumber(float left, float top, std::string caption) {
  Label label = MakeLabel(left, top, 6, 13, std::move(caption));
  label.AutoSize = true;
  return label;
}

Label MakeScore(float left, float top) {
  Label label = MakeNumber(left, top, "0");
  label.ForeColor = toolkit::Color{255, 255, 0};
  return label;
}

}  // namespace

// Tanks refers to the table inside game, so scores and lives are not the form's own, and game must
// outlive the form.
Form1::Form1(Game& game) : Tanks(game.module1.Tanks), game_(game) {
  Caption = "Brontel";
  // The design's outer size: the client area inside a 3-pixel frame and a
  // 22-pixel caption, whatever frame the real window manager draws.
  Width = 11970;
  // At 15 units per pixel the outer size is 798 x 598: 792 + 2 * 3 wide, 573 + 3 + 22 high.
  // Placement and field bounds work from this outer size, not from the client area.
  Height = 8970;
  ClientWidth = 792;
  ClientHeight = 573;

  // The height of 67 also limits the field: 598 - 67 = 531, so a 32-pixel tank stops at Top 531 -
  // 64 = 467, clear of the panel at 507.
  Frame1 = toolkit::Frame{0, 507, 790, 67};
  Timer1.Interval = 10;

  // The index is the kind ApplyBonus switches on, so index and picture must agree: 4 is worth
  // 10000 points.
  BonusImage[4] = {321, 198, Get(assets::kBonus10000)};
  BonusImage[3] = {327, 234, Get(assets::kBonus1000)};
  BonusImage[2] = {354, 255, Get(assets::kBonusLife)};
  BonusImage[1] = {387, 228, Get(assets::kBonusHealth)};
  BonusImage[0] = {399, 204, Get(assets::kBonusPowerShot)};
  Image1[1] = {552, 210, Get(assets::kBlueTankUp)};
  Image1[0] = {48, 213, Get(assets::kRedTankUp)};
  ExploImage = {468, 18, Get(assets::kExplosion), false};
  // Form_Load moves the walls one by one, from 0 to 4, and tests each against the others. Wall 0
  // is thus kept off walls 1 to 4 as they stand here.
  WallImage[4] = {162, 174, Get(assets::kWallLong)};
  WallImage[3] = {150, 162, Get(assets::kWallBlock)};
  WallImage[2] = {264, 159, Get(assets::kWallTall)};
  WallImage[1] = {114, 135, Get(assets::kWallTall)};
  WallImage[0] = {93, 123, Get(assets::kWallLong)};
  // The tick copies from index Direction - 1, so down, which is 4, must be at 3.
  Image4[3] = {393, 120, Get(assets::kBlueTankDown), false};
  Image4[2] = {393, 84, Get(assets::kBlueTankRight), false};
  Image4[1] = {393, 48, Get(assets::kBlueTankUp), false};
  Image4[0] = {393, 15, Get(assets::kBlueTankLeft), false};
  Image3[3] = {336, 108, Get(assets::kRedTankDown), false};
  Image3[2] = {336, 75, Get(assets::kRedTankRight), false};
  Image3[1] = {336, 42, Get(assets::kRedTankUp), false};
  Image3[0] = {336, 12, Get(assets::kRedTankLeft), false};

  Image2 = {27, 18, Get(assets::kBlueTankUp)};
  Label1 = MakeLabel(75, 12, 43, 13, "Очки:");
  Label2 = MakeScore(174, 12);
  Label3 = MakeLabel(75, 27, 88, 13, "Кол-во жизней");
  // A placeholder: Form_Load gives 5 lives, and the first tick shows them.
  Label4 = MakeNumber(174, 27, "3");
  Label5 = MakeLabel(75, 42, 76, 16, "Здоровье");
  Label6 = MakeNumber(174, 45, "0");
  Label13 = MakeLabel(264, 21, 253, 31, "KORVAL");
  Label13.LabelFont = toolkit::Font{"MS Sans Serif", 24, true, true};
  Label12 = MakeLabel(588, 15, 43, 13, "Очки:");
  Label11 = MakeScore(669, 15);
  Label10 = MakeLabel(588, 30, 88, 13, "Кол-во жизней");
  Label9 = MakeNumber(687, 30, "3");
  Label8 = MakeLabel(588, 45, 76, 16, "Здоровье");
  Label7 = MakeNumber(687, 48, "0");
  Image5 = {741, 18, Get(assets::kRedTankUp)};
}
