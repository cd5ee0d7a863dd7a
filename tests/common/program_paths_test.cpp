/*
 * Checks how environment variables choose the settings file and the program's home folder, and
 * that the home folder is created on demand. ScopedEnv changes the variables for one scope at a
 * time, so neither the rows nor the tests affect each other.
 */
#include "common/program_paths.h"
#include "common/file_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace partwright {
namespace {

// Sets or clears one environment variable for the scope and puts the old value back after.
class ScopedEnv final {
 public:
  ScopedEnv(const char* name, std::optional<QString> value) : name_(name) {
    // A variable that was unset stays apart from one that was empty, so the destructor can restore
    // either state.
    if (qEnvironmentVariableIsSet(name)) old_ = qEnvironmentVariable(name);
    if (value) {
      qputenv(name, value->toUtf8());
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      qputenv(name_, old_->toUtf8());
    } else {
      qunsetenv(name_);
    }
  }
  // A copy would restore the old value a second time, perhaps over a newer one.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // The pointer is kept, not the text, so the name must outlive the object; string literals do.
  const char* name_;
  std::optional<QString> old_;
};

TEST(ProgramPaths, SettingsFileFollowsTheEnvironment) {
  const QString home = QDir::homePath();
  // An empty variable counts as unset, and a relative XDG_CONFIG_HOME is passed over for .config
  // in the home folder.
  const struct {
    std::optional<QString> settings;
    std::optional<QString> xdg;
    QString expected;
  } cases[] = {
      {"/tmp/s.txt", "/cfg", "/tmp/s.txt"},
      {std::nullopt, "/cfg", "/cfg/Partwright.txt"},
      {"", "/cfg", "/cfg/Partwright.txt"},
      {std::nullopt, std::nullopt, home + "/.config/Partwright.txt"},
      {std::nullopt, "", home + "/.config/Partwright.txt"},
      {std::nullopt, "relative/cfg", home + "/.config/Partwright.txt"},
  };
  for (const auto& c : cases) {
    ScopedEnv settings("PARTWRIGHT_SETTINGS", c.settings);
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(settingsFilePath(), c.expected);
  }
}

TEST(ProgramPaths, ProgramHomeIsCreatedWhenMissing) {
  QTemporaryDir dir;
  const QString home = dir.filePath("a/b/Partwright");
  ScopedEnv env("PARTWRIGHT_HOME", home);
  EXPECT_EQ(programHome(), home);
  EXPECT_TRUE(QDir(home).exists());
  EXPECT_EQ(programHome(), home);  // an existing folder is fine

  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // This hides the value set by env above. Destruction runs in reverse order, so that value
  // returns first and the original one after it.
  ScopedEnv blocked("PARTWRIGHT_HOME", dir.filePath("file/sub"));
  // The parent of the wanted folder is a regular file, so the folder cannot be created.
  EXPECT_THROW(programHome(), FileError);
}

TEST(ProgramPaths, ProgramHomeDefaultsUnderTheHomeFolder) {
  QTemporaryDir dir;
  // Pointing HOME at the temporary folder keeps the test from creating folders in the real home.
  ScopedEnv fakeHome("HOME", dir.path());
  ScopedEnv env("PARTWRIGHT_HOME", std::nullopt);
  EXPECT_EQ(programHome(), dir.path() + "/.local/share/Partwright");
  EXPECT_TRUE(QDir(dir.path() + "/.local/share/Partwright").exists());
}

}  // namespace
}  // namespace partwright
