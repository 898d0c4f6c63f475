/*
 * Makes a new folder on construction and removes it again on destruction.
 */
#include "tests/support/temporary_folder.h"

#include "engine/base/files.h"

namespace adeda {

TemporaryFolder::TemporaryFolder() : path_(files::makeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    files::removeFolder(path_);
}

}  // namespace adeda
