#pragma once
// The colours the window tests expect, as the designer wrote them (0xBBGGRR). They stand apart from
// the product's own constants, so that a changed constant shows in a test.
namespace varno::testing {

inline constexpr long kCyan = 0xFFFF00;
inline constexpr long kWhite = 0xFFFFFF;

}  // namespace varno::testing
