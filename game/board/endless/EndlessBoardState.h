#pragma once

// What the endless generator needs to know of the running board: how many rows it has moved down and
// how many rows it shows. The key of the next top row is verCellNum + moveDownStep.
struct EndlessBoardState {
  int moveDownStep = 0;
  int verCellNum = 0;
};
