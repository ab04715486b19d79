#include "platform/os.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A missing file also gives an empty string, so a test that cares about absence has to ask
// fs::exists.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// text is on disk for the next call.
void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A scratch folder, and the environment variables a test changes, put back afterwards.
class OsTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/tamberlin-os-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    for (const char* name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
      const char* value = getenv(name);
      // The value is copied because later setenv calls may invalidate getenv's pointer. An unset
      // variable is kept apart from an empty one so that it can be restored as unset.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  void TearDown() override {
    for (auto& [name, value] : saved_) Set(name.c_str(), value ? value->c_str() : nullptr);
    // A test may have taken away write permission on the folder, and without it the contents could
    // not be deleted.
    fs::permissions(root_, fs::perms::owner_all);
    fs::remove_all(root_);
  }
  // Null removes the variable; an empty string sets it to empty, a case of its own in these tests.
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  fs::path root_;
  std::map<std::string, std::optional<std::string>> saved_;
};

// Only an absolute value counts. Anything else falls back to the usual folder below $HOME, and
// when $HOME is itself unset, empty or relative, to the account's home folder.
TEST_F(OsTest, XdgFoldersIgnoreUnsetEmptyAndRelativeValues) {
  std::string home = (root_ / "home").string();
  std::string own = (root_ / "own").string();
  // Without a usable $HOME the password database names the home folder.
  const std::string account = getpwuid(getuid())->pw_dir;
  struct Case {
    const char* what;
    // The value goes into both XDG variables, so a single row covers the data and the config
    // folder.
    std::optional<std::string> value, home;
    std::string data, config;  // expected; "" = unavailable
  };
  const Case cases[] = {
      {"unset", std::nullopt, home, home + "/.local/share", home + "/.config"},
      {"empty", "", home, home + "/.local/share", home + "/.config"},
      {"relative", "rel/dir", home, home + "/.local/share", home + "/.config"},
      {"absolute", own, home, own, own},
      {"absolute without home", own, std::nullopt, own, own},
      {"no home", std::nullopt, std::nullopt, account + "/.local/share", account + "/.config"},
      {"relative home", std::nullopt, "home", account + "/.local/share", account + "/.config"},
      {"empty home", "", "", account + "/.local/share", account + "/.config"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set("HOME", c.home ? c.home->c_str() : nullptr);
    Set("XDG_DATA_HOME", c.value ? c.value->c_str() : nullptr);
    Set("XDG_CONFIG_HOME", c.value ? c.value->c_str() : nullptr);
    EXPECT_EQ(PLAT_GetDataHome(), c.data);
    EXPECT_EQ(PLAT_GetConfigHome(), c.config);
    if (!c.data.empty()) {
      // The test itself creates neither "home" nor "own", so this holds only because the calls
      // create the folder they return.
      EXPECT_TRUE(fs::is_directory(c.data));
    }
  }
  EXPECT_FALSE(fs::exists("rel")) << "a relative value must not be created in the cwd";
}

TEST_F(OsTest, MakeDirsCreatesParentsPrivately) {
  fs::path deep = root_ / "a" / "b" / "c";
  ASSERT_TRUE(PLAT_MakeDirs(deep.string()));
  EXPECT_TRUE(PLAT_MakeDirs(deep.string())) << "an existing folder is success";
  struct stat st;
  ASSERT_EQ(stat(deep.c_str(), &st), 0);
  // No access for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A plain file in the way is a failure, both as the target itself and as a parent of it.
  Write(root_ / "file", "x");
  EXPECT_FALSE(PLAT_MakeDirs((root_ / "file").string()));
  EXPECT_FALSE(PLAT_MakeDirs((root_ / "file" / "below").string()));
}

TEST(OsPath, NormaliseTurnsBackslashesIntoSlashes) {
  EXPECT_EQ(PLAT_NormalizePath("data\\graphics\\mosaic\\mosaic_1.jpg"),
            "data/graphics/mosaic/mosaic_1.jpg");
  EXPECT_EQ(PLAT_NormalizePath("already/fine.lua"), "already/fine.lua");
}

// An absolute second part is appended and does not replace the first, unlike with the / operator
// of fs::path: "a" and "/etc/passwd" give "a/etc/passwd". An empty part adds no separator, and a
// lone "/" stays the root.
TEST(OsPath, JoinPutsExactlyOneSeparatorAndStaysBelowTheFirstPart) {
  struct Case {
    const char *a, *b, *expected;
  };
  for (Case c : {Case{"a", "b", "a/b"}, Case{"a/", "b", "a/b"}, Case{"a\\", "\\b", "a/b"},
                 Case{"/home/u", "QuarrowGames\\Tamberlin", "/home/u/QuarrowGames/Tamberlin"},
                 Case{"", "b", "b"}, Case{"a", "", "a"}, Case{"/", "b", "/b"},
                 Case{"a", "/etc/passwd", "a/etc/passwd"}}) {
    EXPECT_EQ(PLAT_JoinPath(c.a, c.b), c.expected) << c.a << " + " << c.b;
  }
}

TEST_F(OsTest, InstanceLockIsExclusiveUntilReleased) {
  Set("XDG_RUNTIME_DIR", root_.c_str());
  int first = PLAT_LockInstance("Tamberlin");
  ASSERT_GE(first, 0);
  EXPECT_TRUE(fs::exists(root_ / "Tamberlin.lock"));
  // The second attempt comes from the same process, so the lock has to conflict even there; POSIX
  // record locks would let it through.
  EXPECT_EQ(PLAT_LockInstance("Tamberlin"), PLAT_LOCK_BUSY);
  int other = PLAT_LockInstance("Other");
  EXPECT_GE(other, 0) << "another name is another lock";
  PLAT_UnlockInstance(first);
  int again = PLAT_LockInstance("Tamberlin");
  EXPECT_GE(again, 0);
  PLAT_UnlockInstance(again);
  PLAT_UnlockInstance(other);
}

TEST_F(OsTest, InstanceLockFallsBackToTheTempFolderWithTheUserId) {
  std::string uid = std::to_string(getuid());
  Set("TMPDIR", root_.c_str());
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // compile.
  for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative"}) {
    Set("XDG_RUNTIME_DIR", runtime);
    // The temp folder may be shared by several users, so the user id keeps their locks apart. The
    // name in the runtime folder goes without it.
    EXPECT_EQ(PLAT_InstanceLockPath("Tamberlin"),
              (root_ / ("Tamberlin-" + uid + ".lock")).string());
  }
  Set("TMPDIR", nullptr);
  EXPECT_EQ(PLAT_InstanceLockPath("Tamberlin"), "/tmp/Tamberlin-" + uid + ".lock");
  Set("XDG_RUNTIME_DIR", root_.c_str());
  // A slash in the name becomes an underscore, so the lock file stays directly inside the chosen
  // folder.
  EXPECT_EQ(PLAT_InstanceLockPath("a/b"), (root_ / "a_b.lock").string());
}

TEST_F(OsTest, WriteProbeLeavesExistingFilesAlone) {
  Write(root_ / "1.dat", "the player's file");
  // Named exactly like the unfilled pattern, so a probe that used the pattern literally would
  // overwrite or delete this file.
  Write(root_ / ".write-probe-XXXXXX", "looks like our pattern");
  auto before = fs::last_write_time(root_ / "1.dat");
  EXPECT_TRUE(PLAT_ProbeWritable(root_.string()));
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_)) names.insert(entry.path().filename());
  // The exact set also proves that the probe's own file is gone.
  EXPECT_EQ(names, (std::set<std::string>{"1.dat", ".write-probe-XXXXXX"}));
  EXPECT_EQ(Slurp(root_ / "1.dat"), "the player's file");
  EXPECT_EQ(Slurp(root_ / ".write-probe-XXXXXX"), "looks like our pattern");
  EXPECT_EQ(fs::last_write_time(root_ / "1.dat"), before);

  EXPECT_FALSE(PLAT_ProbeWritable((root_ / "missing").string()));
  if (geteuid() != 0) {  // root writes anywhere
    fs::permissions(root_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(PLAT_ProbeWritable(root_.string()));
  }
}

TEST_F(OsTest, CopyRefusesAnExistingTarget) {
  std::string big(200000, '\0');
  // Steps of 7 run through all 256 byte values, zero included, so a copy that treats the data as
  // text would show.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  Write(root_ / "source", big);
  Write(root_ / "taken", "mine");

  EXPECT_FALSE(PLAT_CopyFile((root_ / "source").string(), (root_ / "taken").string()));
  EXPECT_EQ(Slurp(root_ / "taken"), "mine");

  EXPECT_TRUE(PLAT_CopyFile((root_ / "source").string(), (root_ / "fresh").string()));
  EXPECT_EQ(Slurp(root_ / "fresh"), big);

  EXPECT_FALSE(PLAT_CopyFile((root_ / "missing").string(), (root_ / "none").string()));
  // A failed copy must not leave an empty target behind.
  EXPECT_FALSE(fs::exists(root_ / "none"));
}

TEST_F(OsTest, DataFolderIsTheWorkingDirectoryWhenItHoldsTheData) {
  fs::path here = fs::current_path();
  Write(root_ / "q_engine_data.lua", "");
  fs::current_path(root_);
  EXPECT_TRUE(PLAT_EnterDataFolder());
  // The system reports the directory with links resolved, so the expected path is resolved too.
  // The checks made before the way back are EXPECTs, which let the test go on to restore the
  // directory.
  EXPECT_EQ(fs::current_path(), fs::canonical(root_));
  fs::current_path(here);
}

TEST_F(OsTest, DataFolderBesideTheExecutableIsEnteredFromElsewhere) {
  fs::path here = fs::current_path();
  fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "data";
  // The test deletes this folder at the end, so one that was there before must not be used.
  if (fs::exists(beside)) GTEST_SKIP() << beside << " exists; not touching it";
  fs::create_directory(beside);
  Write(beside / "q_engine_data.lua", "");
  fs::current_path(root_);
  bool entered = PLAT_EnterDataFolder();
  fs::path now = fs::current_path();
  // The directory is restored and the folder removed before anything is checked, so a failure
  // leaves nothing beside the executable.
  fs::current_path(here);
  fs::remove_all(beside);
  EXPECT_TRUE(entered);
  // The folder itself is gone by now and fs::canonical needs an existing path, so only its parent
  // is resolved.
  EXPECT_EQ(now, fs::canonical(beside.parent_path()) / "data");
}

}  // namespace
