// Safe names and the atomic write every save goes through.
#include <cstdio>

#include "engine/io/Files.h"

namespace eng {
namespace {

// Compares ASCII ranges directly, so the answer does not depend on the locale and bytes of 0x80
// and up, as in UTF-8 letters, are refused.
bool IsNameByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
         c == '.' || c == '-';
}

// Why `name` is unsafe, or null when it is safe.
const char* UnsafeReason(std::string_view name) {
  // The first matching reason wins, so specific complaints come before the general one about
  // allowed characters. The empty check must also precede front() and back(), which need at least
  // one character.
  if (name.empty()) return "file names may not be empty";
  if (name.size() > kMaxFileNameBytes) return "file names may be at most 128 bytes long";
  // Two dots are refused anywhere, so "a..b" fails as well as "..".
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

}  // namespace

std::string QuotedName(std::string_view name) {
  std::string out = "'";
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes are written as hex to keep a message on one line: a newline in a name shows as
    // \x0a.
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

bool IsSafeFileName(std::string_view name) { return UnsafeReason(name) == nullptr; }

Result<void> CheckFileName(std::string_view name) {
  if (const char* reason = UnsafeReason(name))
    return Fail("unsafe file name " + QuotedName(name) + ": " + reason, ErrorKind::Invalid);
  return {};
}

Result<std::string> ReadTextFile(const std::filesystem::path& path) {
  Result<std::string> text = Disk().ReadFile(path);
  if (!text) return Fail("cannot read " + QuotedName(path.native()) + ": " + text.Error(), text.Kind());
  return text;
}

Result<void> WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
  return WriteAtomic(Disk(), path, text, true);
}

Result<void> WriteAtomic(FileSystem& fs, const std::filesystem::path& path, std::string_view text,
                         bool syncFolder) {
  // The temporary sits beside the target, "a.json.tmp" for "a.json", because a rename can only
  // replace a file atomically within one file system.
  std::filesystem::path temp = path;
  temp += ".tmp";
  const std::string prefix = "cannot write " + QuotedName(path.native()) + ": ";

  // A temporary left by a crash is stale: clear it, then create ours
  // exclusively so a failure below only ever removes a file we made.
  Result<FileHandle> created = Failure{};
  if (Result<void> cleared = fs.Remove(temp); !cleared && !cleared.IsNotFound())
    created = Fail(cleared);
  else
    created = fs.CreateNew(temp);
  if (!created) return Fail(prefix + "cannot create " + QuotedName(temp.native()) + ": " + created.Error());

  FileHandle file = created.Value();
  bool open = true;
  // Shared exit for failures before the rename takes effect: it closes the file if still open and
  // removes the temporary, leaving the target as it was. Errors from this cleanup are dropped so
  // the caller gets the first cause.
  const auto abandon = [&](const std::string& what, const Result<void>& why) -> Failure {
    if (open) (void)fs.Close(file);
    (void)fs.Remove(temp);
    return Fail(prefix + what + why.Error());
  };
  if (Result<void> r = fs.Write(file, text); !r) return abandon("", r);
  // The text must reach the disk before the rename; otherwise a power cut could leave the new name
  // on an empty or partial file.
  if (Result<void> r = fs.Sync(file); !r) return abandon("flushing to disk failed: ", r);
  Result<void> closed = fs.Close(file);
  // Cleared even when the close failed, so abandon does not close the same handle twice.
  open = false;
  if (!closed) return abandon("", closed);
  if (Result<void> r = fs.Rename(temp, path); !r)
    return abandon("cannot replace it with " + QuotedName(temp.native()) + ": ", r);
  if (syncFolder) {
    // The rename has already happened here, so a failure means the new text is in place but may
    // not survive a power cut. There is no temporary left to remove. Callers that pass false must
    // sync the folder themselves.
    if (Result<void> r = fs.SyncFolder(path.parent_path()); !r)
      return Fail(prefix + "cannot sync its folder: " + r.Error());
  }
  return {};
}

}  // namespace eng
