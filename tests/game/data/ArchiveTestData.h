/*
 * Builds two archives with fixed contents that the codec, interop and archive owner tests share.
 * MonoSampleArchive mirrors a fixture file, so its values and that file must change together,
 * while FullArchive fills every optional part for round trips and reload tests. Both return a
 * fresh value, so a test may alter its copy freely.
 */
#pragma once
// Archives with known contents for the archive tests and benchmarks.
#include "game/data/ArchivedData_Character.h"

namespace tiptoe::test {

/// The values of the fixture nrbf/mono_archive_full.bin, as its maker set them.
inline ArchivedData_Character MonoSampleArchive() {
  ArchivedData_Character d;
  d._recordMinute = 29012345.5;
  d._isAudio = true;
  d._isAudioBGM = true;
  d._languageIndex = 3;
  d._textLanguageType = ELanguage::CN;
  d._textPlotUnlocked = false;
  d._gameNumber = 17;
  d._levelIndexData = 12;
  d._windowsADIdentifier = 0;
  d._moneyNumber = 4321;
  d._isVibrate = true;
  d._isRateUs = 0;
  d._levelUnlockInfo = SLevelUnlockInfo{11, 10, 9};
  // Present although its values are zero, unlike _guideInfo, which is never set here and must
  // decode as absent.
  d._itemData = SItemData{0, 0, 0};
  d._keyNumber = 2;
  d._openRewardNumber = 1;
  d._skinArchiveInfo = SSkinArchiveInfo{5, {1, 3, 5}, 0.4f, 2};
  d._TrailingArchiveInfo = STrailingArchiveInfo{2, {1, 2}, {7}, 1};
  // Five entries; the codec's test for an oversized list counts on this number.
  d._skillArchiveInfoList = std::vector<SSkillArchiveInfo>{{2, 12.5f}, {1, 0}, {1, 0}, {1, 0}, {1, 0}};
  auto& plots = d._plotPackageArchiveInfoDic.emplace();
  for (int type = 1; type <= 8; ++type) {
    SPlotPackageArchiveInfo p;
    // The indexes run 1, 2, 0, 1, 2, 0, 1, 2 for types 1 to 8; the other fields keep their
    // defaults.
    p._curLevelIndex = type % 3;
    plots[static_cast<ELevelType>(type)] = p;
  }
  SSignInData s;
  s._signInState = {ESignInState::AlreadySignIn, ESignInState::CanSignIn, ESignInState::NotSignIn,
                    ESignInState::NotSignIn,     ESignInState::NotSignIn, ESignInState::NotSignIn,
                    ESignInState::NotSignIn};
  s._timeYear = 2026;
  s._timeMonth = 12;
  s._timeDay = 22;
  s._yetSignInNumber = 1;
  s._loginNumber = 2;
  s._oneDayNumber = 1;
  d._signInData = s;
  d._taskUidList = std::vector<int>{101, 102};
  return d;
}

/// Every sub-record, list and map present and filled, no field at its default.
inline ArchivedData_Character FullArchive() {
  ArchivedData_Character d;
  d._recordMinute = 29440000.25;
  // Both sound switches are off here and on in MonoSampleArchive, so the two archives together
  // cover both values.
  d._isAudio = false;
  d._isAudioBGM = false;
  // Differs from the text language on the next line, so mixing up the two fields would show. After
  // a reload the game's language follows this index.
  d._languageIndex = static_cast<int>(ELanguage::ES);
  d._textLanguageType = ELanguage::JA;
  d._textPlotUnlocked = true;
  d._gameNumber = 1234;
  d._levelIndexData = 87;
  d._windowsADIdentifier = 5;
  d._moneyNumber = 987654;
  d._isVibrate = true;
  d._isRateUs = -1;
  d._guideInfo = SNewbieGuideInfo{true, false, true};
  d._levelUnlockInfo = SLevelUnlockInfo{86, 85, 80};
  d._itemData = SItemData{3, 7, 11};
  d._keyNumber = 3;
  d._openRewardNumber = 9;
  d._skinArchiveInfo = SSkinArchiveInfo{14, {1, 2, 3, 5, 8, 13, 14, 21, 34}, 0.75f, 6};
  d._TrailingArchiveInfo = STrailingArchiveInfo{4, {1, 2, 4, 6, 9}, {3, 5, 7}, 2};
  auto& skills = d._skillArchiveInfoList.emplace();
  // Skills 1 to 6 with values 0, 2.5 and so on up to 12.5, which a float holds exactly, so
  // comparing with == is sound.
  for (int i = 0; i < 6; ++i) skills.push_back(SSkillArchiveInfo{1 + i, 2.5f * static_cast<float>(i)});
  auto& plots = d._plotPackageArchiveInfoDic.emplace();
  // Each value is derived from the type, so entries stored under the wrong key stand out: type 3
  // gives 3, 4, 5, 30 and false.
  for (int type = 1; type <= 8; ++type)
    plots[static_cast<ELevelType>(type)] = SPlotPackageArchiveInfo{type, type + 1, type + 2, 10 * type, type % 2 == 0};
  SSignInData s;
  s._signInState = {ESignInState::AlreadySignIn, ESignInState::AlreadySignIn, ESignInState::AlreadySignIn,
                    ESignInState::CanSignIn,     ESignInState::NotSignIn,     ESignInState::NotSignIn,
                    ESignInState::NotSignIn};
  s._timeYear = 2027;
  s._timeMonth = 1;
  s._timeDay = 4;
  s._yetSignInNumber = 3;
  s._loginNumber = 4;
  s._oneDayNumber = 2;
  d._signInData = s;
  // Nine ids do not fit the 8 slots a .NET list has after doubling from 4, so the stream has to
  // carry a larger backing array.
  d._taskUidList = std::vector<int>{101, 102, 103, 205, 206, 301, 302, 303, 304};
  return d;
}

}  // namespace tiptoe::test
