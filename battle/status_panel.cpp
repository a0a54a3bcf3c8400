// SPDX-License-Identifier: MIT
#include <string>

#include "battle/form1.h"

// Labels 2, 4 and 6 are in the panel's left half, tank 1's; 11, 9 and 7 are tank 0's.
void Form1::ShowTankInfo() {
  Label2.Caption = std::to_string(Tanks[1].Score);
  Label4.Caption = std::to_string(Tanks[1].Lives);
  Label6.Caption = std::to_string(Tanks[1].Health);
  Label11.Caption = std::to_string(Tanks[0].Score);
  Label9.Caption = std::to_string(Tanks[0].Lives);
  Label7.Caption = std::to_string(Tanks[0].Health);
}
