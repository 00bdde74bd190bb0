/*
 * Keeps one label in step with the display language between Start and OnDestroy. Start fills it
 * and registers a callback, the event fills it again, and OnDestroy takes the callback off. The
 * words come from LanguageMgr; _curLanguage is only recorded here and does not choose the text.
 */
#include "game/localization/Widget_LocalizationTextByID.h"

#include "engine/ui/Text.h"
#include "game/data/ZK_CoreData.h"
#include "game/localization/LanguageMgr.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Widget_LocalizationTextByID, [](auto& t) {
  t.Field("_id", &Widget_LocalizationTextByID::_id);
  t.Field("_isTextMeshPro", &Widget_LocalizationTextByID::_isTextMeshPro);
  t.Field("_isTextMesh", &Widget_LocalizationTextByID::_isTextMesh);
  t.Field("isBold", &Widget_LocalizationTextByID::isBold);
})

void Widget_LocalizationTextByID::Start() {
  if (!_isTextMeshPro && !_isTextMesh) {
    // For the other text kinds this reference stays empty, so the later fills skip the label while
    // the event is still registered.
    text = GetComponent<Text>();
    if (Text* label = text.Get()) label->fontStyle = isBold ? FontStyle::Bold : FontStyle::Normal;
  }
  _curLanguage = ZK_CoreData::instance()->Language();
  if (Text* label = text.Get()) label->text = LanguageMgr::GetInstance()->ShowText(_id);
  // The callback holds a Ref instead of a bare this, and does nothing when Get() returns null.
  Ref<Widget_LocalizationTextByID> self(this);
  _callback = EventCallBack([self](const EventParam* p) {
    if (auto* w = self.Get()) w->Event_ChangeLanguage(p);
  });
  ZK_GameEvent::instance()->RegisterEvent(EEventID::EID_ChangeLanguage, _callback);
  _registered = true;
}

void Widget_LocalizationTextByID::OnDestroy() {
  // Start may never have run, and existing() avoids creating the event bus just to unregister from
  // it.
  if (_registered)
    if (ZK_GameEvent* bus = ZK_GameEvent::existing()) bus->UnregisterEvent(EEventID::EID_ChangeLanguage, _callback);
  _registered = false;
}

void Widget_LocalizationTextByID::Event_ChangeLanguage(const EventParam* param) {
  // The text is refreshed even when the event carries no parameter; only _curLanguage then keeps
  // its old value.
  if (Text* label = text.Get()) label->text = LanguageMgr::GetInstance()->ShowText(_id);
  if (param) _curLanguage = param->As<ELanguage>();
}

}  // namespace tiptoe
