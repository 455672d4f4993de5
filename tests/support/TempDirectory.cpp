/*
 * Gives a test a real directory to work in, made by the constructor and removed by the destructor.
 * Names are joined to the directory's path by pathOf, so one may lead into a subdirectory that
 * exists already, as "sub/a" does. A change the system refuses throws, which stops the test at the
 * broken step. names, contents and files read the state back in a fixed order, ready to compare.
 */
#include "TempDirectory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tobrelk::testing {

TempDirectory::TempDirectory() {
    std::string pattern = "/tmp/tobrelk-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the name is known only
    // after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // With an error code a failed removal does not throw; an exception leaving a destructor would
    // end the whole run.
    std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(const std::string& name, const std::string& content) const {
    std::ofstream file(pathOf(name), std::ios::binary | std::ios::trunc);
    file << content;
    // A failed open leaves the stream failed as well, so this one check also catches a missing
    // parent directory.
    if (!file) throw std::runtime_error("cannot write " + name);
}

void TempDirectory::makeDirectory(const std::string& name) const {
    // Makes one level and fails on an existing entry: "a" must be made before "a/b".
    if (mkdir(pathOf(name).c_str(), 0755) != 0) throw std::runtime_error("mkdir " + name);
}

void TempDirectory::makeFifo(const std::string& name) const {
    if (mkfifo(pathOf(name).c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + name);
}

void TempDirectory::resize(const std::string& name, long long size) const {
    if (truncate(pathOf(name).c_str(), size) != 0) throw std::runtime_error("truncate " + name);
}

void TempDirectory::makeReadOnly(const std::string& name) const {
    if (chmod(pathOf(name).c_str(), 0444) != 0) throw std::runtime_error("chmod " + name);
}

void TempDirectory::remove(const std::string& name) const {
    // Takes a file or an empty directory; a directory with entries makes it throw, and needs
    // removeAll.
    if (std::remove(pathOf(name).c_str()) != 0) throw std::runtime_error("remove " + name);
}

void TempDirectory::removeAll(const std::string& name) const {
    // Unlike remove, accepts a name that does not exist.
    std::filesystem::remove_all(pathOf(name));
}

void TempDirectory::rename(const std::string& from, const std::string& to) const {
    // An existing file at the new name is replaced without an error.
    if (std::rename(pathOf(from).c_str(), pathOf(to).c_str()) != 0) {
        throw std::runtime_error("rename " + from);
    }
}

std::string TempDirectory::read(const std::string& name) const {
    std::ifstream file(pathOf(name), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + name);
    std::ostringstream content;
    // An empty file sets the fail state of `content` here; it goes unchecked, and the result is an
    // empty string.
    content << file.rdbuf();
    return content.str();
}

bool TempDirectory::exists(const std::string& name) const {
    struct stat status {};
    // lstat does not follow links, so a dangling symbolic link counts as existing.
    return lstat(pathOf(name).c_str(), &status) == 0;
}

std::vector<std::string> TempDirectory::names() const {
    std::vector<std::string> result;
    DIR* dir = opendir(path_.c_str());
    if (!dir) throw std::runtime_error("cannot list " + path_);
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") result.push_back(name);
    }
    closedir(dir);
    // readdir promises no order, and tests compare whole lists.
    std::sort(result.begin(), result.end());
    return result;
}

std::map<std::string, std::string> TempDirectory::contents() const {
    std::map<std::string, std::string> files;
    // Opens each entry whatever its kind, so a FIFO would block here until a writer came; files()
    // skips those.
    for (const auto& name : names()) files[name] = read(name);
    return files;
}

std::map<std::string, std::string> TempDirectory::files() const {
    std::map<std::string, std::string> result;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
        if (!entry.is_regular_file()) continue;
        // "/tmp/x/sub/a" under "/tmp/x" becomes "sub/a", a name read() accepts.
        const std::string name = entry.path().lexically_relative(path_).string();
        result[name] = read(name);
    }
    return result;
}

}  // namespace tobrelk::testing
