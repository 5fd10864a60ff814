/*
 * Builds a fixed empty state from a symbol, a headline and an explanation, reading no store.
 */
#include "screens/RevenueView.h"

namespace velmora {

RevenueView::RevenueView()
    : EmptyState("sterlingsign.circle.fill", "Revenue is unverified",
                 "Connect or import a real ledger before Velmora reports income. No sample money "
                 "is presented as live revenue.") {}

}  // namespace velmora
