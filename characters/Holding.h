#pragma once

namespace tt {

class OrderContrl;

// A character's hands and head take a thing let go near them (the hand-over hook that
// characters/Holding.cpp registers). These are what dressing and hats share of it.

/// Places what `holder` lets go of to take a new thing; meanwhile the holder takes nothing.
void HandOver(OrderContrl& holder, OrderContrl& old);
/// Whether `holder` is placing what it let go of, and so takes nothing now.
bool IsHandingOver(const OrderContrl& holder);

}  // namespace tt
