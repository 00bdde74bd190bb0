/*
 * Fetches table texts, fills their placeholders and writes them to labels that may be absent.
 */
#include "game/screens/ScreenKit.h"

#include "engine/ui/Text.h"
#include "game/localization/LanguageMgr.h"

namespace tiptoe::screens {

std::string Txt(int id) { return LanguageMgr::GetInstance()->ShowText(id); }

std::string Fmt(std::string pattern, const std::string& arg) {
  // The search resumes behind the inserted text, so an `arg` that itself contains "{0}" is not
  // expanded again and the loop ends.
  for (size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + arg.size()))
    pattern.replace(at, 3, arg);
  return pattern;
}

void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace tiptoe::screens
