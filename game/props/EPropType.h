#pragma once
// Prop kinds and door states as level data stores them: the numbers are part
// of the floor templates and never change.

namespace tiptoe {

enum class EPropType {
  Decorate = 0,
  WoodenDoor = 1,
  LockingDoor = 2,
  Infrared = 3,
  Glass = 4,
  RevolvingDoor = 5,
  EjectionBox = 6,
  RewardKey = 7,
  Cage = 8,
  GuardTrigger = 9,
  Coin = 10,
  PowerGrid = 11,
  HouseTop = 12,
  BoardTrap = 13,
  Blower = 14,
  MoneyBox = 15,
  TryTrailing = 16,
};

enum class EDoorState { Unlock = 0, Lock = 1, Broken = 2 };

}  // namespace tiptoe
