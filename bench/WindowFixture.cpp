/*
 * Opens the real window on a directory by first making it the whole process's current one, which
 * it stays afterwards.
 */
#include "WindowFixture.h"

#include <cerrno>
#include <stdexcept>

#include <unistd.h>

namespace tobrelk::bench {

std::unique_ptr<window::TFormTobrelk> openWindow(const std::string& directory,
                                                 platform::FileSystem& fileSystem,
                                                 window::UserMessages& messages) {
    if (chdir(directory.c_str()) != 0) throw std::runtime_error("chdir failed");
    auto form = std::make_unique<window::TFormTobrelk>(fileSystem, messages);
    form->show();
    return form;
}

// `form` is declared last, so the file system and messages handed to it are built before it and
// destroyed after it.
WindowFixture::WindowFixture(const std::string& directory, Renaming renaming)
    : fileSystem(renaming == Renaming::Batched ? 0 : ENOSYS),
      form(openWindow(directory, fileSystem, messages)) {}

}  // namespace tobrelk::bench
