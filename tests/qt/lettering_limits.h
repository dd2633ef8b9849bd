// How small Khmer may be lettered: no line at 1x is less than this high in
// ink, or its marks run together.
#pragma once

namespace quibo {

inline constexpr int kLeastKhmerInk = 10;

}  // namespace quibo
