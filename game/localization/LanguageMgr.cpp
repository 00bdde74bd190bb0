/*
 * Turns text IDs into strings for one current language, reading the text table's own dictionary
 * rather than a copy. The table has to be loaded before the manager is made, since the constructor
 * settles the language only when it finds rows. ShowText picks the column on each call, so
 * SetLanguage affects later lookups at once, while strings already handed out stay as they were.
 */
#include "game/localization/LanguageMgr.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/DataModule/GameDataTable.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/EventParam.h"
#include "game/core/ZK_GameEvent.h"
#include "game/data/ZK_CoreData.h"

namespace tiptoe {

LanguageMgr::LanguageMgr() {
  _DicLauguageCache = &GameDataTable::GetTableTextDic();
  // With no rows the language stays at its English default; the pointer is kept, so ShowText has
  // to test for emptiness again.
  if (_DicLauguageCache->Empty()) {
    Log::Error("多语言字典为空");
    return;
  }
  // The player's language is the archive's: the device's on the first start,
  // the choice made in the language pop-up after that. Only without an
  // archive (a tool, a test) is it guessed from the device here.
  const ZK_CoreData* data = ZK_CoreData::existing();
  _language = data && data->_isLoaded ? data->Language() : ForDevice();
}

ELanguage LanguageMgr::ForDevice() {
  switch (Platform::DeviceLanguage()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return ELanguage::CN;
    case SystemLanguage::ChineseTraditional: return ELanguage::HK;
    case SystemLanguage::Japanese: return ELanguage::JA;
    case SystemLanguage::Korean: return ELanguage::KO;
    case SystemLanguage::French: return ELanguage::FR;
    case SystemLanguage::German: return ELanguage::DE;
    case SystemLanguage::Italian: return ELanguage::IT;
    case SystemLanguage::Portuguese: return ELanguage::PT;
    case SystemLanguage::Spanish: return ELanguage::ES;
    default: return ELanguage::EN;
  }
}

std::string LanguageMgr::ShowText(int lauguageID) const {
  if (lauguageID < 0) return {};
  const DataModule::TableTextData* row =
      _DicLauguageCache && !_DicLauguageCache->Empty() ? _DicLauguageCache->Find(lauguageID) : nullptr;
  if (!row) {
    Log::Error("LanguageMgr/ShowText()/ Query is Null!  Parameter lauguageID: " + std::to_string(lauguageID));
    return {};
  }
  const std::string* cell = nullptr;
  switch (_language) {
    case ELanguage::EN: cell = &row->EN; break;
    case ELanguage::CN: cell = &row->CN; break;
    case ELanguage::HK: cell = &row->HK; break;
    case ELanguage::JA: cell = &row->JA; break;
    case ELanguage::KO: cell = &row->KO; break;
    case ELanguage::FR: cell = &row->FR; break;
    case ELanguage::DE: cell = &row->DE; break;
    case ELanguage::IT: cell = &row->IT; break;
    case ELanguage::PT: cell = &row->PT; break;
    case ELanguage::ES: cell = &row->ES; break;
  }
  std::string text = cell ? *cell : std::string();
  // A language outside the switch leaves the cell null and gives the empty text without this
  // fallback; an empty English cell also ends as empty text.
  if (cell && text.empty()) text = row->EN;
  // Table cells write line breaks as the two characters '\' 'n'.
  std::string out;
  out.reserve(text.size());
  // The four characters A, \, n, B become three: the match at index 1 writes the break and the
  // extra step passes over the n. A backslash at the end or before another character is copied
  // unchanged.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void LanguageMgr::SetLanguage(ELanguage value) {
  // Stored before the refresh and the event, so that a form calling ShowText in response already
  // gets the new language.
  _language = value;
  if (UIManager* ui = UIManager::existing()) ui->RefreshLanguage();
  ZK_GameEvent::instance()->SendEvent(EEventID::EID_ChangeLanguage, std::make_shared<EventParamOf<ELanguage>>(value));
}

}  // namespace tiptoe
