// The POSIX disk behind FileSystem, and the current-file-system switch.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/io/FileSystem.h"

namespace eng {
namespace {

// Must be called straight after the failing call, since a later library call may overwrite errno.
Failure LastError() { return ErrnoFailure(errno); }

// Holds no state of its own: files are known by their descriptors, which the caller must pass to
// Close.
class DiskFileSystem final : public FileSystem {
 public:
  Result<std::string> ReadFile(const FilePath& path) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    struct stat info {};
    // Opening a folder for reading succeeds on POSIX, so it is caught here and reported as EISDIR.
    // The error is saved before close, which could change errno.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
      const int err = S_ISDIR(info.st_mode) ? EISDIR : errno;
      ::close(fd);
      return ErrnoFailure(err);
    }
    std::string text;
    // The size is only a hint for the reservation. The loop reads until end of file, so a file
    // that grows, or one that reports size 0, is still read through.
    if (info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        return ErrnoFailure(err);
      }
      text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
  }

  Result<FileHandle> CreateNew(const FilePath& path) override {
    // O_EXCL makes this fail when the name exists, even as a link, so success means this call made
    // the file. The mode 0644 is further narrowed by the umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return LastError();
    return fd;
  }

  // Rides out short writes and signals.
  Result<void> Write(FileHandle file, std::string_view text) override {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      // A write may take only part of the text: if 4 of 10 bytes go out, the next round starts at
      // byte 4 with 6 left. Empty text makes no call at all.
      const ssize_t n = ::write(file, data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        return LastError();
      }
      // No progress without an error would loop forever, so it counts as an I/O error.
      if (n == 0) return ErrnoFailure(EIO);
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    return {};
  }

  Result<void> Sync(FileHandle file) override {
    if (::fsync(file) != 0) return LastError();
    return {};
  }

  Result<void> Close(FileHandle file) override {
    // Not retried on EINTR: Linux has released the descriptor by then, and a second close could
    // hit a file opened since.
    if (::close(file) != 0) return LastError();
    return {};
  }

  Result<void> Rename(const FilePath& from, const FilePath& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return {};
  }

  Result<void> Remove(const FilePath& path) override {
    if (::unlink(path.c_str()) != 0) return LastError();
    return {};
  }

  Result<void> SyncFolder(const FilePath& folder) override {
    // parent_path() of a bare name such as "a.json" is empty, which means the working folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    const int synced = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (synced != 0) return ErrnoFailure(err);
    return {};
  }

  Result<void> CreateFolders(const FilePath& folder) override {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories reports success on an existing file in some library
    // versions, so check what is there now.
    if (!ec && !std::filesystem::is_directory(folder, ec) && !ec)
      ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
      return Fail(ec.message(),
                  ec == std::errc::no_such_file_or_directory ? ErrorKind::NotFound : ErrorKind::Failed);
    return {};
  }

  PathInfo Info(const FilePath& path) override {
    struct stat info {};
    // lstat does not follow links, so a link is Other even when it leads to a file. A failed call
    // gives a default PathInfo and the reason is lost.
    if (::lstat(path.c_str(), &info) != 0) return {};
    if (S_ISREG(info.st_mode)) return {PathKind::File, static_cast<std::uint64_t>(info.st_size)};
    if (S_ISDIR(info.st_mode)) return {PathKind::Folder, 0};
    return {PathKind::Other, 0};
  }

  Result<std::vector<std::string>> ListFiles(const FilePath& folder) override {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
      return Fail(ec.message(),
                  ec == std::errc::no_such_file_or_directory ? ErrorKind::NotFound : ErrorKind::Failed);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      // A separate error code, so an entry whose type cannot be read is skipped instead of ending
      // the listing. Links to regular files are listed, because this test follows them.
      std::error_code typeError;
      if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    // A failed increment also ends the loop, so this check tells a cut-short listing from a
    // finished one.
    if (ec) return Fail(ec.message());
    return names;
  }
};

// Null stands for the disk, so nothing needs to be set up before the first use.
FileSystem*& Current() {
  static FileSystem* current = nullptr;
  return current;
}

}  // namespace

std::string ErrnoReason(int err) { return std::generic_category().message(err); }

Failure ErrnoFailure(int err) {
  // ENOENT alone becomes NotFound, which lets callers treat a missing file differently from one
  // that cannot be read.
  return Fail(ErrnoReason(err), err == ENOENT ? ErrorKind::NotFound : ErrorKind::Failed);
}

FileSystem& Disk() {
  static DiskFileSystem disk;
  return disk;
}

FileSystem& CurrentFileSystem() { return Current() ? *Current() : Disk(); }

namespace {
std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  return generation;
}
}  // namespace

// Does not take ownership: fs must outlive its time as current. The generation rises on each call,
// even for the same pointer, so a remembered number reveals that a switch took place.
void SetFileSystem(FileSystem* fs) {
  Current() = fs;
  ++Generation();
}

std::uint64_t FileSystemGeneration() { return Generation(); }

// Reads the previous pointer before replacing it. Nested scopes must end in reverse order, or an
// outer one's file system is put back too late.
ScopedFileSystem::ScopedFileSystem(FileSystem& fs) : _before(Current()) { SetFileSystem(&fs); }

ScopedFileSystem::~ScopedFileSystem() { SetFileSystem(_before); }

}  // namespace eng
