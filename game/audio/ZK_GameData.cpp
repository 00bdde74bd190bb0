/*
 * Maps sound types to templates and reads the optional replacement table from scene data.
 */
#include "game/audio/ZK_GameData.h"

namespace tiptoe {

PrefabRef ZK_GameData::GetAudioClip(EAudioType type) const {
  switch (type) {
    case EAudioType::BGM: return _audioData._bgm;
    case EAudioType::OpenGift: return _audioData._gift;
    default: return {};
  }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_GameData, [](auto& t) {
  t.Custom("_audioData", [](tiptoe::ZK_GameData& d, const tiptoe::JsonValue& v, tiptoe::FieldContext& ctx,
                            std::string& error) {
    if (!v.IsObject()) {
      error = "expected {\"_bgm\": path, \"_gift\": path}";
      return false;
    }
    // A missing key keeps the template already set, so a scene may replace just one track. The
    // keys are read in turn: if "_gift" fails, a valid "_bgm" has already been stored.
    if (const auto* bgm = v.Get("_bgm"); bgm && !tiptoe::FieldReader<tiptoe::PrefabRef>::Read(*bgm, ctx, d._audioData._bgm, error))
      return false;
    if (const auto* gift = v.Get("_gift"); gift && !tiptoe::FieldReader<tiptoe::PrefabRef>::Read(*gift, ctx, d._audioData._gift, error))
      return false;
    return true;
  });
});
