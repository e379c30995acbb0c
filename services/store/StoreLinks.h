#pragma once
#include <string>

namespace tt {

/// The store links the prompts open, built from the settings; none is built in.
namespace StoreLinks {

/// "market://details?id=" + the store id.
std::string Details(const std::string& storeId);
/// This app's review page in its own store (the "store_id" setting).
std::string Reviews();
/// The write-review page of the other platform's store for its numeric id (the
/// "other_store_review_link" setting followed by the id); empty when either is unset.
std::string OtherStoreReview(const std::string& numericId);
/// The other platform's store page for a numeric id (the "other_store_page_link"
/// setting followed by the id); empty when either is unset.
std::string OtherStorePage(const std::string& numericId);

}  // namespace StoreLinks
}  // namespace tt
