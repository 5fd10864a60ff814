#pragma once

#include <cstddef>
#include <vector>

#include "model/ProductApp.h"

namespace velmora::bench {

// A made-up portfolio of `count` products, the same on every call but for identities: names
// built from syllables, some of them accented, and categories from a short list, so searches of
// one letter match most products, three letters a few, and accented letters go through the full
// folding path.
std::vector<ProductApp> syntheticCatalogue(std::size_t count);

}  // namespace velmora::bench
