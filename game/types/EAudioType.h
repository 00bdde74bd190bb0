#pragma once
// Sound identifiers. Only BGM (the main music) and OpenGift (the chest-room
// music) are in the game's sound table; the others name sounds it does not hold.
namespace tiptoe {

enum class EAudioType {
  None = 0,
  BGM = 1,
  Blast = 2,
  Shoot = 3,
  ScreenShot = 4,
  BGMSound = 5,
  GainDiamond = 6,
  RandomModel = 7,
  GainModel = 8,
  OpenGift = 9,
};

}  // namespace tiptoe
