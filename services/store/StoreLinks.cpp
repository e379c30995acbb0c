/*
 * Builds store links by joining ids with fixed text or with base links read from the settings.
 */
#include "services/store/StoreLinks.h"

#include "engine/platform/Settings.h"

namespace tt::StoreLinks {
namespace {

std::string Setting(const char* key) {
  Settings* s = Settings::Current();
  // With no Settings object a key reads as an empty string, so Prefixed needs just one emptiness
  // check on the base link.
  return s ? s->Get(key) : std::string();
}

std::string Prefixed(const char* setting, const std::string& id) {
  std::string base = Setting(setting);
  if (base.empty() || id.empty()) return {};
  return base + id;
}

}  // namespace

std::string Details(const std::string& storeId) { return "market://details?id=" + storeId; }

std::string Reviews() { return Details(Setting("store_id")) + "&showAllReviews=true"; }

std::string OtherStoreReview(const std::string& numericId) {
  return Prefixed("other_store_review_link", numericId);
}

std::string OtherStorePage(const std::string& numericId) {
  return Prefixed("other_store_page_link", numericId);
}

}  // namespace tt::StoreLinks
