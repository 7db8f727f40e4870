#pragma once
#include <filesystem>

namespace platform {

// One game per data folder: an advisory lock on a file in the folder, held while this lives.
// The system lets it go when the process ends, however it ends, so a game that died leaves
// no lock behind.
class FolderLock {
  public:
    enum class Result { taken, held_elsewhere, unavailable };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // `unavailable` when the lock file cannot be made or locked at all (a read-only folder,
    // a file system without locks): the game then runs unguarded.
    Result take(const std::filesystem::path& dir);

    static constexpr const char* kFileName = "morvask.lock";

  private:
    int fd_ = -1;
};

}  // namespace platform
