#pragma once

#include <cstdint>

namespace tobrelk::processing {

// Number of digits used for numbering `count` files: 1 up to 9 (and for zero or negative
// counts), 2 from 10 to 99, and so on, one more for each power of ten.
int NbreChiffres(std::int64_t count);

}  // namespace tobrelk::processing
