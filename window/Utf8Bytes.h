#pragma once

namespace tobrelk::window {

// Whether `byte` continues a UTF-8 sequence rather than starting one.
inline bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace tobrelk::window
