#pragma once

namespace velmora::bench {

// This process's proportional set size, in KiB: its private pages plus its share of pages it
// maps with others. Zero where the kernel does not report it.
long proportionalSetKiB();

}  // namespace velmora::bench
