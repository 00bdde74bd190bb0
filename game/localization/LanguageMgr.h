#pragma once
// Texts by ID in the display language, from the text table. The display
// language is the archive's stored language when the manager is made (the
// device's on a first start, the player's choice after), and follows every
// choice made in the language pop-up.
#include <string>

#include "game/DataModule/DataTable.h"
#include "game/DataModule/TableTextData.h"
#include "game/core/Singleton.h"
#include "game/types/ELanguage.h"

namespace tiptoe {

class LanguageMgr : public Singleton<LanguageMgr> {
 public:
  /// The manager; the first call builds it from the loaded text table (the argument is not used).
  static LanguageMgr* GetInstance(const std::string& data = {}) {
    (void)data;
    return instance();
  }

  /// The text for an ID in the display language, with "\n" written as two
  /// characters turned into line breaks. A negative or unknown ID gives none
  /// (the empty text; an unknown one is logged); an empty cell falls back to English.
  std::string ShowText(int lauguageID) const;

  ELanguage Language() const { return _language; }
  /// The language pop-up sets it with the stored language: refreshes every
  /// loaded form and queues EID_ChangeLanguage with it.
  void SetLanguage(ELanguage value);

  /// The language of the device's system language, over all ten: Chinese and
  /// simplified Chinese CN, traditional Chinese HK, Japanese JA, Korean KO,
  /// French FR, German DE, Italian IT, Portuguese PT, Spanish ES, any other EN.
  /// The archive's first start and a run without an archive (a tool, a test)
  /// both take it from here, so they never disagree.
  static ELanguage ForDevice();

 private:
  friend class Singleton<LanguageMgr>;
  LanguageMgr();

  const DataModule::DataTable<DataModule::TableTextData>* _DicLauguageCache = nullptr;
  ELanguage _language = ELanguage::EN;
};

}  // namespace tiptoe
