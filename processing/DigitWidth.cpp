/*
 * Counts digits by repeated division: 100, 10, 1 gives 3.
 */
#include "DigitWidth.h"

namespace tobrelk::processing {

int NbreChiffres(std::int64_t count) {
    int digits = 1;
    for (; count >= 10; count /= 10) ++digits;
    return digits;
}

}  // namespace tobrelk::processing
