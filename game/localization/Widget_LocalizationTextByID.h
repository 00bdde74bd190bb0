#pragma once
// Fills the label on its object with a text from the text table, by ID, and
// fills it again whenever the language-change event arrives.
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/ZK_GameEvent.h"
#include "game/types/ELanguage.h"

namespace tiptoe {

class Text;

class Widget_LocalizationTextByID : public Component {
  TIPTOE_COMPONENT(Widget_LocalizationTextByID)

 public:
  int _id = 0;
  /// The label is of another text kind: the widget leaves it unfilled.
  bool _isTextMeshPro = false;
  bool _isTextMesh = false;
  bool isBold = false;
  Ref<Text> text;
  ELanguage _curLanguage = ELanguage::EN;

  void Start() override;
  void OnDestroy() override;
  void Event_ChangeLanguage(const EventParam* param);

 private:
  EventCallBack _callback;
  bool _registered = false;
};

}  // namespace tiptoe
