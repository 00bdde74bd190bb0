#pragma once
// Loads templates by resource path and returns clones, optionally keeping
// the parsed template in its own table.
#include <map>
#include <memory>
#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

namespace tiptoe {

class ResourcesMgr : public Component {
  TIPTOE_COMPONENT(ResourcesMgr)

 public:
  /// The manager, created on first call on an object "_ResourceMgr".
  static ResourcesMgr* GetInstance();
  ~ResourcesMgr() override;

  /// A clone of the template at `path` (through the table when `isCatch`);
  /// none, with the error logged, when the template is missing or cannot be cloned.
  GameObject* LoadAsset(const std::string& path, bool isCatch);

  std::map<std::string, std::shared_ptr<const Template>> ht;

 private:
  std::shared_ptr<const Template> LoadResource(const std::string& path, bool isCatch);
  static inline ResourcesMgr* _Instance = nullptr;
};

}  // namespace tiptoe
