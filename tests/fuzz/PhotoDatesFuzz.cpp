// The reading of a picture's date taken and of its other Exif facts (camera, lens, size), on
// whatever bytes a user's file may hold: the library runs on files from anywhere, and no picture
// may crash the program. The same bytes also go to the reading of an Exif date's texts.

#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/PhotoDates.h"
#include "platform/PhotoFacts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(tobrelk::platform::readDateTaken(data, size));
    tobrelk::platform::MemoryBytes bytes({data, size});
    static_cast<void>(tobrelk::platform::readPhotoFacts(bytes));
    FuzzedDataProvider input(data, size);
    const std::string date = input.ConsumeRandomLengthString(32);
    const std::string subSeconds = input.ConsumeRandomLengthString(16);
    const std::string offset = input.ConsumeRandomLengthString(8);
    static_cast<void>(tobrelk::platform::exifMoment(date, subSeconds, offset));
    return 0;
}
