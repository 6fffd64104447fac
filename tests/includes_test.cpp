// Which files the program reads when scripts include them.
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/cli_run.h"

namespace repora::test {
namespace {

namespace fs = std::filesystem;

class IncludedFiles : public testing::Test {
 protected:
  ProgramResult Render(std::vector<std::string> arguments, ProgramInput const& input = {}) {
    arguments.insert(arguments.begin(), "render");
    return RunProgram(folder.Path(), std::move(arguments), input);
  }
  std::string Real(std::string const& name) const {
    return fs::canonical(folder.Path() / name).string();
  }
  TemporaryFolder folder;
};

std::string Sequence(std::string const& name) {
  return "CREATE SEQUENCE " + name + ";\n";
}
std::string Rendered(std::string const& name) {
  return Sequence(name) + "/\n";
}
bool Contains(std::string const& text, std::string const& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(IncludedFiles, AreLookedForFromTheNearestFolder) {
  folder.Write("run/main.sql", "@sub/a\n@@sub\\b\n@nowhere arg\n@@nowhere;\n");
  folder.Write("run/sub/a.sql", "@near\n@mid\n@far\n@@mid\n@@\"two words\"\n");
  folder.Write("run/sub/near.sql", Sequence("near"));
  folder.Write("run/sub/two words.sql", Sequence("blank"));
  folder.Write("run/sub/b.sql", Sequence("b"));
  for (auto const* const name : {"near", "mid"})
    folder.Write("run/" + std::string(name) + ".sql", Sequence(name) + Sequence("of_run"));
  for (auto const* const name : {"near", "mid", "far"})
    folder.Write(std::string(name) + ".sql", Sequence(name) + Sequence("of_all"));
  folder.Write("other.sql", Sequence("other"));
  auto const result = Render({"run/main.sql", "other.sql"});
  EXPECT_EQ(result.out, Rendered("near") + Rendered("mid") + Rendered("of_run") + Rendered("far") +
                            Rendered("of_all") + Rendered("blank") + Rendered("b") +
                            Rendered("other"));
  EXPECT_EQ(result.err,
            "run/sub/a.sql:4:1: note: mid.sql is left out: no such file; looked for "
            "run/sub/mid.sql\n"
            "run/main.sql:3:1: note: nowhere.sql is left out: no such file; looked for "
            "run/nowhere.sql, nowhere.sql\n"
            "run/main.sql:4:1: note: nowhere.sql is left out: no such file; looked for "
            "run/nowhere.sql\n");
}

TEST_F(IncludedFiles, StayInTheFoldersOfTheScripts) {
  folder.Write("in/below/inside.sql", Sequence("inside"));
  folder.Write("in-other/x.sql", Sequence("x"));
  folder.Write("out/secret.sql", Sequence("secret"));
  fs::create_symlink(folder.Path() / "out/secret.sql", folder.Path() / "in/link.sql");
  fs::create_directory_symlink(folder.Path() / "out", folder.Path() / "in/linked");
  fs::create_symlink("below/inside.sql", folder.Path() / "in/good.sql");
  for (std::string const name : {"../out/secret", "below/../../out/secret.sql", "link",
                                 "linked/secret", "../in-other/x", "linked/../out/secret"}) {
    SCOPED_TRACE(name);
    for (auto const* const command : {"@", "@@", "start "}) {
      folder.Write("in/main.sql", command + name + "\n");
      auto const result = Render({"in/main.sql"});
      EXPECT_EQ(result.out, "");
      EXPECT_TRUE(Contains(result.err,
                           "left out: it is outside the folders of the scripts; allow "
                           "its folder by --allow-include " +
                               Real("") + "/"))
          << result.err;
    }
  }
  folder.Write("in/main.sql", "@" + Real("out/secret.sql") + "\n@@" + Real("in/below/inside.sql") +
                                  "\n@good\n@link\n");
  EXPECT_EQ(Render({"in/main.sql"}).out, Rendered("inside") + Rendered("inside"));
  auto const allowed =
      Rendered("secret") + Rendered("inside") + Rendered("inside") + Rendered("secret");
  EXPECT_EQ(Render({"--allow-include", "in", "--allow-include", "in/linked", "in/main.sql"}).out,
            allowed);
  EXPECT_EQ(Render({"in/main.sql", "out/secret.sql"}).out, allowed + Rendered("secret"));
  auto const import =
      RunProgram(folder.Path(), {"import", "--allow-include", "out", "in/main.sql"});
  EXPECT_FALSE(Contains(import.err, "left out")) << import.err;
  EXPECT_EQ(Render({"in/main.sql", "--allow-include", "nowhere"}).status, 2);
}

TEST_F(IncludedFiles, OfStandardInputAreInTheCurrentFolder) {
  folder.Write("a.sql", Sequence("a"));
  ProgramInput input;
  input.in = "@a\n@@a\n@/etc/passwd\n";
  auto const result = Render({"-"}, input);
  EXPECT_EQ(result.out, Rendered("a") + Rendered("a"));
  EXPECT_TRUE(
      result.err.starts_with("<stdin>:3:1: note: /etc/passwd.sql is left out: no such file"))
      << result.err;
}

TEST_F(IncludedFiles, ThatAreNoneCostANote) {
  folder.Write("d/x.sql", "");
  ASSERT_EQ(::mkfifo((folder.Path() / "pipe.sql").c_str(), 0600), 0);
  fs::create_symlink("round.sql", folder.Path() / "round.sql");
  folder.Write("closed.sql", Sequence("closed"));
  fs::permissions(folder.Path() / "closed.sql", fs::perms::none);
  folder.Write("main.sql", "@d/.\n@pipe\n@round\n@main.sql\n@" + std::string(5000, 'x') +
                               "\n@.\n@d/x.sql/y\n@self.sql\n" + Sequence("s"));
  fs::create_symlink("main.sql", folder.Path() / "self.sql");
  auto const result = Render({"main.sql"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.ends_with(Rendered("s"))) << result.out;
  for (std::string const note :
       {"main.sql:1:1: note: d/. is left out: it is a folder",
        "main.sql:2:1: note: pipe.sql is left out: it is no regular file",
        "main.sql:3:1: note: round.sql is left out: it cannot be read: ",
        "self.sql:8:1: note: self.sql is left out: the file includes itself",
        "main.sql:4:1: note: main.sql is left out: the file includes itself",
        "main.sql:6:1: note: . is left out: it is a folder",
        "main.sql:7:1: note: d/x.sql/y.sql is left out: no such file; looked for d/x.sql/y.sql"})
    EXPECT_TRUE(Contains(result.err, note)) << note << "\n" << result.err;
  if (::geteuid() != 0) {
    folder.Write("main.sql", "@closed\n");
    EXPECT_TRUE(Contains(Render({"main.sql"}).err, "closed.sql is left out: cannot read "));
  }
}

TEST_F(IncludedFiles, ShowNoPasswords) {
  folder.Write("main.sql",
               "connect scott/Tiger1@db\nCONN scott/Tiger2 as -\n  sysdba\n@nowhere scott Tiger3\n"
               "@http://scott:Tiger4@host/x\n@sub Tiger5\nDEFINE pw = Tiger6\n"
               "CREATE USER u IDENTIFIED BY &pw FOO;\nACCEPT x DEFAULT Tiger7 HIDE\n"
               "CREATE VIEW v AS SELECT 1 x FROM t,\nconnect scott/Tiger8\n");
  folder.Write("sub.sql", "connect &1\nCREATE USER v IDENTIFIED BY &1 FOO;\n");
  for (auto const* const command : {"import", "render"}) {
    auto const result = RunProgram(folder.Path(), {command, "main.sql"});
    EXPECT_FALSE(Contains(result.out + result.err, "Tiger")) << result.out << result.err;
    EXPECT_TRUE(Contains(result.err, "main.sql:8:")) << result.err;
  }
}

}  // namespace
}  // namespace repora::test
