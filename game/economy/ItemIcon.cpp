#include "game/economy/ItemIcon.h"

#include "engine/render/SpriteAtlas.h"
#include "game/data/PrefabData.h"
#include "game/templates/VisualIcon.h"

namespace mk {

ItemIcon IconOf(const PrefabData& entry) {
  IconSprite(entry);  // draws "icon:<entry>" when the sheet has no picture of that name
  if (!entry.icon.empty() && eng::SpriteAtlas::Shared().Find(entry.icon))
    return {entry.icon, eng::Vec4(entry.visual.color, 1.f)};
  return {"icon:" + entry.Name(), eng::Vec4(1.f)};
}

}  // namespace mk
