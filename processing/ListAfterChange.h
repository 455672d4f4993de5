#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tobrelk::processing {

// The names the file list shows once `left` have left its directory and `came` have come:
// those of `shown`, in the lists' order, less `left`, with `came` in their places in that order.
std::vector<std::string> namesAfterChange(const std::vector<std::string>& shown,
                                          const std::vector<std::string_view>& left,
                                          std::vector<std::string> came);

// Whether `listed` and `expected` hold the same names, each as often, in any order.
bool sameNames(const std::vector<std::string>& listed, const std::vector<std::string>& expected);

}  // namespace tobrelk::processing
