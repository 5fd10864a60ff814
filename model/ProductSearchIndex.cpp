/*
 * Answers product searches by folding names and categories once and scanning them for the folded
 * search text. An index built from a plain list folds everything in its constructor; one built
 * from a Catalogue leaves that to foldSome or the first non-empty filter. The length of names_
 * records the progress: products below it are folded, and size_ is the goal.
 */
#include "model/ProductSearchIndex.h"

#include <algorithm>
#include <numeric>

namespace velmora {
namespace {

std::vector<std::size_t> everyIndex(std::size_t count) {
  std::vector<std::size_t> indices(count);
  std::iota(indices.begin(), indices.end(), std::size_t{0});
  return indices;
}

}  // namespace

ProductSearchIndex::ProductSearchIndex(const std::vector<ProductApp>& apps)
    : ProductSearchIndex(apps, currentTextLocale()) {}

ProductSearchIndex::ProductSearchIndex(const std::vector<ProductApp>& apps,
                                       const icu::Locale& locale)
    : folder_(locale), size_(apps.size()) {
  fold(apps, apps.size());
}

ProductSearchIndex::ProductSearchIndex(Catalogue catalogue)
    : ProductSearchIndex(std::move(catalogue), currentTextLocale()) {}

// The catalogue must not be null. size_ is read from the member, which is declared earlier and so
// already holds the pointer moved out of the parameter.
ProductSearchIndex::ProductSearchIndex(Catalogue catalogue, const icu::Locale& locale)
    : folder_(locale), catalogue_(std::move(catalogue)), size_(catalogue_->size()) {}

// Resumes at names_.size(), so no product is folded twice. `end` must not exceed apps.size().
void ProductSearchIndex::fold(const std::vector<ProductApp>& apps, std::size_t end) {
  names_.reserve(apps.size());
  categoryOf_.reserve(apps.size());
  for (std::size_t i = names_.size(); i < end; ++i) {
    names_.push_back(folder_.foldText(apps[i].name));
    categoryOf_.push_back(categoryId(apps[i].category));
  }
  // The table of distinct categories is needed only while folding.
  if (names_.size() == apps.size()) categoryIds_ = {};
}

// An id is the category's position in categories_: Music, Mail, Music get 0, 1, 0.
std::uint32_t ProductSearchIndex::categoryId(const std::string& category) {
  const auto [entry, added] =
      categoryIds_.try_emplace(category, static_cast<std::uint32_t>(categories_.size()));
  if (added) categories_.push_back(folder_.foldText(category));
  return entry->second;
}

bool ProductSearchIndex::foldSome(std::size_t count) {
  if (catalogue_ && names_.size() < size_) {
    // With 15 of 20 products folded and a count of 8, min(8, 5) makes the end 20. Comparing with
    // the remainder also keeps a huge count from overflowing the sum.
    fold(*catalogue_, names_.size() + std::min(count, size_ - names_.size()));
  }
  return names_.size() == size_;
}

void ProductSearchIndex::foldAll() {
  foldSome(size_);
}

std::vector<std::size_t> ProductSearchIndex::filter(std::string_view search) {
  // Every product matches, so nothing has to be folded for this answer.
  if (search.empty()) return everyIndex(size_);
  foldAll();
  const FoldedNeedle folded = folder_.foldNeedle(search);
  // Each distinct category is tested once, however many products share it.
  std::vector<char> categoryMatches(categories_.size());
  for (std::size_t c = 0; c < categories_.size(); ++c) {
    categoryMatches[c] = contains(categories_[c], folded);
  }
  std::vector<std::size_t> kept;
  // Walking upwards leaves the result ascending, which ApplicationsView::refilter needs for its
  // binary search.
  for (std::size_t i = 0; i < size_; ++i) {
    if (categoryMatches[categoryOf_[i]] || contains(names_[i], folded)) kept.push_back(i);
  }
  return kept;
}

std::shared_ptr<ProductSearchIndex> ProductSearchIndex::shared(const Catalogue& catalogue) {
  // Only the newest catalogue is asked for; the views that still show an older one hold its index.
  static std::weak_ptr<ProductSearchIndex> last;
  // Catalogues are compared by pointer, so an equal copy gets an index of its own.
  if (auto index = last.lock(); index && index->catalogue() == catalogue) return index;
  auto index = std::make_shared<ProductSearchIndex>(catalogue);
  last = index;
  return index;
}

}  // namespace velmora
