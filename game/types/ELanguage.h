#pragma once
// Display and stored language. The numbers are stored in the archive
// (_languageIndex, _textLanguageType) and name the language toggles.
namespace tiptoe {

enum class ELanguage : int {
  EN = 0,
  CN = 1,
  HK = 2,
  JA = 3,
  KO = 4,
  FR = 5,
  DE = 6,
  IT = 7,
  PT = 8,
  ES = 9,
};

}  // namespace tiptoe
