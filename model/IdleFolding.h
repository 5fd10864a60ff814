#pragma once

#include <sigc++/connection.h>

#include <memory>

#include "model/ProductSearchIndex.h"

namespace velmora {

// Folds a search index's catalogue a slice at a time while the main loop is idle, so the first
// keystroke finds it done and no frame waits for all of it. Folding stops when it is done or
// when this is destroyed or given another index.
class IdleFolding {
 public:
  IdleFolding() = default;
  ~IdleFolding();

  IdleFolding(const IdleFolding&) = delete;
  IdleFolding& operator=(const IdleFolding&) = delete;

  void start(std::shared_ptr<ProductSearchIndex> index);

 private:
  std::shared_ptr<ProductSearchIndex> index_;
  sigc::connection pending_;
};

}  // namespace velmora
