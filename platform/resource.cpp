/*
 * Turns a resource name into a heap buffer that the caller owns. Resource_AttachPack opens
 * archives into g_packs; Resource_Load walks that list, hands the first matching entry to
 * ReadEntry, and goes to ReadFile only when no entry name matches. Pack paths are normalised by
 * ToFsPath before they are compared or opened, while names inside packs go through SameName. The
 * list has no lock here, so attaching or removing must not overlap with a load.
 */
#include "platform/resource.h"

#include <zip.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/hge.h"
#include "platform/last_error.h"
#include "platform/os.h"

namespace platform {

namespace {

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

struct Pack {
  std::string path;
  std::unique_ptr<zip_t, ZipCloser> zip;
};

// Closed at exit with the packs still attached.
std::vector<Pack> g_packs;

// Both sides are folded as they are read, so "GFX\Ship.png" equals "gfx/ship.PNG". A shorter
// string meets the other's character with its 0 and answers false there, so neither is read past
// its end.
bool SameName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const char ca =
        *a == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(*a)));
    const char cb =
        *b == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(*b)));
    if (ca != cb) return false;
    if (ca == 0) return true;
  }
}

// Whole entry into a malloc'd buffer (one spare byte so an empty file is not nullptr).
void* ReadEntry(zip_t* zip, zip_uint64_t index, DWORD* size) {
  zip_stat_t st;
  // An entry without a known size is refused, and so is one over 0x7FFFFFFF bytes, which keeps the
  // length within a DWORD.
  if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      st.size > 0x7FFFFFFF) {
    return nullptr;
  }
  zip_file_t* file = zip_fopen_index(zip, index, 0);
  if (!file) return nullptr;
  char* data = static_cast<char*>(std::malloc(st.size + 1));
  // A failed malloc becomes -1 here, so it shares the cleanup below with a failed or short read;
  // free accepts null.
  const zip_int64_t got = data ? zip_fread(file, data, st.size) : -1;
  zip_fclose(file);
  if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
    std::free(data);
    return nullptr;
  }
  if (size) *size = static_cast<DWORD>(st.size);
  return data;
}

void* ReadFile(const std::string& path, DWORD* size) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  std::vector<char> bytes;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + n);
  const bool failed = std::ferror(f) != 0;  // a folder opens but does not read
  std::fclose(f);
  if (failed || bytes.size() > 0x7FFFFFFF) return nullptr;
  char* data = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (!data) return nullptr;
  if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());  // an empty file has no buffer
  if (size) *size = static_cast<DWORD>(bytes.size());
  return data;
}

}  // namespace

std::string ToFsPath(const char* name) { return PLAT_NormalizePath(name ? name : ""); }

}  // namespace platform

using platform::g_packs;

bool HGE::Resource_AttachPack(const char* filename, const char* password) {
  if (!filename) return false;
  const std::string path = platform::ToFsPath(filename);
  // Attaching a path twice answers true and keeps the archive already open; the second password is
  // not looked at.
  for (const platform::Pack& p : g_packs) {
    if (p.path == path) return true;
  }
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!zip) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    // There is no archive to ask after a failed open, so the text comes from the code; it must be
    // copied before zip_error_fini releases err.
    platform::SetLastError("Can't open resource pack " + path + ": " + zip_error_strerror(&err));
    zip_error_fini(&err);
    return false;
  }
  if (password) zip_set_default_password(zip, password);
  g_packs.push_back({path, std::unique_ptr<zip_t, platform::ZipCloser>(zip)});
  return true;
}

void HGE::Resource_RemovePack(const char* filename) {
  const std::string path = platform::ToFsPath(filename);
  // Erasing a Pack closes its archive. Buffers loaded from it are separate copies and stay valid.
  std::erase_if(g_packs, [&](const platform::Pack& p) { return p.path == path; });
}

void* HGE::Resource_Load(const char* filename, DWORD* size) {
  if (!filename || !*filename) return nullptr;
  for (const platform::Pack& p : g_packs) {
    const zip_int64_t count = zip_get_num_entries(p.zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      const char* name = zip_get_name(p.zip.get(), i, ZIP_FL_ENC_GUESS);
      if (name && platform::SameName(name, filename)) {
        if (void* data = platform::ReadEntry(p.zip.get(), i, size)) return data;
        platform::SetLastError(std::string("Can't read resource ") + filename + " from " + p.path);
        return nullptr;
      }
    }
  }
  const std::string path = platform::ToFsPath(filename);
  void* data = platform::ReadFile(path, size);
  if (!data) platform::SetLastError("Can't load resource: " + path);
  return data;
}

void HGE::Resource_Free(void* res) { std::free(res); }
