#include "model/IdleFolding.h"

#include <glibmm/main.h>

#include <utility>

namespace velmora {
namespace {

// Products folded per idle pass: about a millisecond of work, well inside a frame.
constexpr std::size_t foldSlice = 4096;

}  // namespace

IdleFolding::~IdleFolding() {
  pending_.disconnect();
}

void IdleFolding::start(std::shared_ptr<ProductSearchIndex> index) {
  pending_.disconnect();
  index_ = std::move(index);
  if (index_->foldSome(0)) return;
  // Below the priority of input and drawing, so a keystroke or a frame never waits for a slice.
  pending_ = Glib::signal_idle().connect([this] { return !index_->foldSome(foldSlice); },
                                         Glib::PRIORITY_LOW);
}

}  // namespace velmora
