#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace eng {
namespace {

std::string Reason(int err) { return std::generic_category().message(err); }

// A name as it appears in messages; control bytes are escaped so a log line
// stays one readable line.
std::string Quoted(std::string_view name) {
  std::string out = "'";
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::string Quoted(const std::filesystem::path& path) { return Quoted(std::string_view(path.native())); }

bool IsNameByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
         c == '.' || c == '-';
}

// Why `name` is unsafe, or null when it is safe.
const char* UnsafeReason(std::string_view name) {
  if (name.empty()) return "file names may not be empty";
  if (name.size() > kMaxFileNameBytes) return "file names may be at most 128 bytes long";
  if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos)
    return "file names may not contain path separators or '..'";
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return "file names may not contain control characters";
  }
  if (name.front() == '.') return "file names may not start with '.'";
  if (name.front() == ' ' || name.back() == ' ') return "file names may not start or end with a space";
  for (char c : name)
    if (!IsNameByte(static_cast<unsigned char>(c)))
      return "file names may only use letters, digits, spaces, '_', '-' and '.'";
  return nullptr;
}

// Makes a finished rename survive a power cut. Best effort: the new file is
// already in place, so a folder that cannot be synced is no reason to fail.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes all of `text`, riding out short writes and signals; 0 or errno.
int WriteAll(int fd, std::string_view text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

bool IsSafeFileName(std::string_view name) { return UnsafeReason(name) == nullptr; }

Result<void> CheckFileName(std::string_view name) {
  if (const char* reason = UnsafeReason(name))
    return Fail("unsafe file name " + Quoted(name) + ": " + reason, ErrorKind::Invalid);
  return {};
}

Result<std::string> ReadTextFile(const std::filesystem::path& path) {
  const std::string prefix = "cannot read " + Quoted(path) + ": ";
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    return Fail(prefix + Reason(err), err == ENOENT ? ErrorKind::NotFound : ErrorKind::Failed);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int err = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    return Fail(prefix + Reason(err));
  }
  std::string text;
  if (info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return Fail(prefix + Reason(err));
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

Result<void> WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  const std::string prefix = "cannot write " + Quoted(path) + ": ";

  // A temporary left by a crash is stale: clear it, then create ours
  // exclusively so a failure below only ever removes a file we made.
  int fd = -1;
  if (::unlink(temp.c_str()) == 0 || errno == ENOENT)
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(prefix + "cannot create " + Quoted(temp) + ": " + Reason(errno));

  const auto abandon = [&](std::string what, int err) -> Failure {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return Fail(prefix + what + Reason(err));
  };
  if (const int err = WriteAll(fd, text)) return abandon("", err);
  if (::fsync(fd) != 0) return abandon("flushing to disk failed: ", errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon("", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0)
    return abandon("cannot replace it with " + Quoted(temp) + ": ", errno);
  SyncFolderOf(path);
  return {};
}

Result<std::filesystem::path> Files::PathOf(std::string_view name) {
  if (Result<void> safe = CheckFileName(name); !safe) return Fail(safe);
  Result<std::filesystem::path> folder = DataFolder::Path();
  if (!folder) return folder;
  return std::move(folder).Value() / name;
}

Result<std::string> Files::Read(std::string_view name) {
  Result<std::filesystem::path> path = PathOf(name);
  if (!path) return Fail(path);
  return ReadTextFile(path.Value());
}

Result<void> Files::Write(std::string_view name, std::string_view text) {
  if (Result<void> safe = CheckFileName(name); !safe) return safe;
  Result<std::filesystem::path> folder = DataFolder::Ensure();
  if (!folder) return Fail(folder);
  return WriteTextFileAtomic(folder.Value() / name, text);
}

bool Files::Exists(std::string_view name) {
  Result<std::filesystem::path> path = PathOf(name);
  if (!path) {
    Log::Error(path.Error());
    return false;
  }
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path.Value(), ec));
}

Result<void> Files::Delete(std::string_view name) {
  Result<std::filesystem::path> path = PathOf(name);
  if (!path) return Fail(path);
  if (::unlink(path.Value().c_str()) != 0 && errno != ENOENT)
    return Fail("cannot delete " + Quoted(path.Value()) + ": " + Reason(errno));
  return {};
}

Result<void> Files::Rename(std::string_view from, std::string_view to) {
  Result<std::filesystem::path> source = PathOf(from);
  if (!source) return Fail(source);
  Result<std::filesystem::path> target = PathOf(to);
  if (!target) return Fail(target);
  if (::rename(source.Value().c_str(), target.Value().c_str()) != 0) {
    const int err = errno;
    return Fail(
        "cannot rename " + Quoted(source.Value()) + " to " + Quoted(target.Value()) + ": " + Reason(err),
        err == ENOENT ? ErrorKind::NotFound : ErrorKind::Failed);
  }
  SyncFolderOf(target.Value());
  return {};
}

Result<std::vector<std::string>> Files::List(std::string_view suffix) {
  Result<std::filesystem::path> folder = DataFolder::Path();
  if (!folder) return Fail(folder);
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.Value(), ec);
  if (ec == std::errc::no_such_file_or_directory) return names;
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    // Only names the other calls accept, so every listed name can be read.
    if (name.ends_with(suffix) && IsSafeFileName(name)) names.push_back(std::move(name));
  }
  if (ec) return Fail("cannot list the data folder " + Quoted(folder.Value()) + ": " + ec.message());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace eng
