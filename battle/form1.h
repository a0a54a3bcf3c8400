// SPDX-License-Identifier: MIT
// The battle window: the arena's controls, the status panel, the game tick
// and everything that happens in play.
#pragma once

#include <array>
#include <cstdint>

#include "battle/module1.h"
#include "toolkit/controls.h"

class Game;

class Form1 : public toolkit::Form {
 public:
  // Builds the window and its controls from the design; Form_Load is run
  // separately, as the toolkit does.
  explicit Form1(Game& game);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Arena controls, from the top layer down as the design lists them.
  toolkit::Frame Frame1;  // the status panel
  toolkit::Timer Timer1;
  std::array<toolkit::Image, 5> BonusImage;  // index = kind of bonus
  std::array<toolkit::Image, 2> Image1;      // the tank sprites
  toolkit::Image ExploImage;                 // hidden: the explosion picture
  std::array<toolkit::Image, 5> WallImage;
  std::array<toolkit::Image, 4> Image4;  // hidden: tank 1's sprites, index Direction - 1
  std::array<toolkit::Image, 4> Image3;  // hidden: tank 0's sprites, index Direction - 1

  // Inside Frame1, placed relative to it. The left half is tank 1's.
  toolkit::Image Image2;  // tank 1's emblem
  toolkit::Label Label1, Label2, Label3, Label4, Label5, Label6;
  toolkit::Label Label13;  // the title
  toolkit::Label Label12, Label11, Label10, Label9, Label8, Label7;
  toolkit::Image Image5;  // tank 0's emblem

  // The game's own values of the window.
  std::int16_t ShotShown = 0;   // -1: a shot line may be on screen
  std::int16_t BonusTicks = 0;  // the tick's count towards re-placing bonuses

  std::array<TankRecord, 2>& Tanks;

  // Handlers.
  void Form_Load();
  void Form_Unload(std::int16_t& Cancel);
  void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
  void Timer1_Timer();

  // Procedures.
  void ShowTankInfo();
  void StayWallImage();
  void StayBonusImage();
  void SetWallPosition(std::int16_t WallNum);
  void SetBonusPosition(std::int16_t BonusNum);
  void ControlCrossWall1();
  void ControlCrossBonus();
  void ControlFire(std::int16_t TankNum);
  void TankDie(std::int16_t TankNum);

  // The two steps of the tick between the moves and the wall stops.
  void HoldTanksInsideField();
  void PushTanksApart();

  static constexpr toolkit::Color kShotColor{255, 0, 0};

 private:
  Game& game_;
};
