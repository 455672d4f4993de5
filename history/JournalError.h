#pragma once

#include <stdexcept>

namespace tobrelk::history {

// Why a run's journal, its undo or its recovery cannot go on though no file-system call failed:
// what the calls found, such as another directory in the run's place. The message is meant
// for the user.
class JournalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace tobrelk::history
