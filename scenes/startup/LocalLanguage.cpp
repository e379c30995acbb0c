/*
 * Picks one of two nodes by language at start; a missing node is skipped, and the choice is not
 * made again if the language changes later.
 */
#include "scenes/startup/LocalLanguage.h"

#include "core/CommonUtil.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void LocalLanguage::Bind(TypeBuilder<LocalLanguage>& t) {
  t.Field("EnglishGb", &LocalLanguage::EnglishGb).Field("ChineseGb", &LocalLanguage::ChineseGb);
}
TT_REGISTER_COMPONENT(LocalLanguage);

void LocalLanguage::Start() {
  bool chinese = CommonUtil::IsChinese();
  if (ChineseGb) ChineseGb->SetActive(chinese);
  if (EnglishGb) EnglishGb->SetActive(!chinese);
}

}  // namespace tt
