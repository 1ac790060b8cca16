// Bad input to render and plan: one clear line on standard error, exit status 2, and no file left
// behind (neither the output nor a temporary one), an existing output file untouched.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "pictures/tool_run.h"

namespace wendral {
namespace {

using testing::FilesIn;
using testing::RunTool;

// One rejected command line and a piece of the message it must produce. Besides OUT, the loop
// below replaces NODIR with a path under a folder that does not exist, DIR with the fresh
// directory itself, and FIFO with a named pipe it creates there.
struct Case {
  std::vector<std::string> args;  // OUT stands for the output file in a fresh directory
  const char* says;               // part of the message
};

// Every case runs in its own new temporary directory, so a file one case leaves behind cannot make
// another case pass or fail.
TEST(PictureBadInput, OneLineExitTwoAndNoFileLeft) {
  // A complete, valid render command except for its output option; each case built on it differs
  // from a good run only in what it appends. The plan line below serves the same purpose for plan.
  const std::vector<std::string> render = {"render", "--style", "square", "--size", "200x150", "--digits", "12345678"};
  const std::vector<std::string> plan = {"plan", "--style", "hex", "--rooms", "5x3", "--digits", "12345678"};
  // Takes the base by value and returns a lengthened copy, so the render and plan bases stay
  // unchanged for later cases. For example, with(render, {}) is render with no --png at all, which
  // must say "missing --png".
  const auto with = [](std::vector<std::string> base, std::initializer_list<std::string> more) {
    base.insert(base.end(), more);
    return base;
  };
  const Case cases[] = {
      {{"render", "--style", "round", "--size", "200x150", "--digits", "12345678", "--png", "OUT"}, "unknown style"},
      {{"render", "--size", "200x150", "--digits", "12345678", "--png", "OUT"}, "missing --style"},
      {{"render", "--style", "hex", "--size", "63x150", "--digits", "12345678", "--png", "OUT"}, "too small"},
      {{"render", "--style", "hex", "--size", "200x0", "--digits", "12345678", "--png", "OUT"}, "too small"},
      {{"render", "--style", "hex", "--size", "5000x150", "--digits", "12345678", "--png", "OUT"}, "too large"},
      {{"render", "--style", "hex", "--size", "200by150", "--digits", "12345678", "--png", "OUT"}, "WxH"},
      {{"render", "--style", "hex", "--size", "-200x150", "--digits", "12345678", "--png", "OUT"}, "WxH"},
      {with(render, {"--tilt", "29", "--png", "OUT"}), "--tilt must be a whole number of degrees from 30 to 60, not '29'"},
      {with(render, {"--tilt", "61", "--png", "OUT"}), "from 30 to 60"},
      {with(render, {"--tilt", "45.5", "--png", "OUT"}), "from 30 to 60"},
      {with(render, {"--tilt", "", "--png", "OUT"}), "from 30 to 60"},
      {with(render, {"--tilt"}), "missing value for --tilt"},
      {with(render, {"--scale", "2.5", "--png", "OUT"}), "--scale must be 1, 1.25, 1.5, 2 or 3"},
      {with(render, {"--scale", "0", "--png", "OUT"}), "--scale must be"},
      {with(render, {"--scale", "-2", "--png", "OUT"}), "--scale must be"},
      {with(render, {"--scale", "4", "--png", "OUT"}), "--scale must be"},
      {with(render, {"--scale", "2x", "--png", "OUT"}), "--scale must be"},
      {with(render, {"--scale", "", "--png", "OUT"}), "--scale must be"},
      {with(render, {"--scale"}), "missing value for --scale"},
      {with(render, {"--scale", "2", "--scale", "2", "--png", "OUT"}), "given twice"},
      // 1366 pixels are 4098 device pixels at 3: beyond the largest picture.
      {{"render", "--style", "hex", "--size", "1366x150", "--digits", "12345678", "--scale", "3", "--png", "OUT"},
       "too large"},
      {with(render, {"--png", "OUT", "--png", "OUT"}), "given twice"},
      {with(render, {"--colour", "red", "--png", "OUT"}), "unknown option"},
      {with(render, {"--svg", "OUT"}), "--svg does not apply to render"},
      {with(render, {"--threads", "2", "--png", "OUT"}), "--threads does not apply to render"},
      {with(render, {"--solution", "--solution", "--png", "OUT"}), "--solution given twice"},
      {with(render, {"extra", "--png", "OUT"}), "unexpected argument 'extra'"},
      {with(render, {}), "missing --png"},
      {with(render, {"--seed", "x", "--png", "OUT"}), "not both"},
      {with(render, {"--candidates", "5", "--png", "OUT"}), "--candidates needs --seed"},
      {{"render", "--style", "square", "--size", "200x150", "--png", "OUT"}, "missing --seed or --digits"},
      {{"render", "--style", "square", "--size", "200x150", "--digits", "1234567", "--png", "OUT"}, "eight decimal"},
      {{"render", "--style", "square", "--size", "200x150", "--digits", "1234567a", "--png", "OUT"}, "eight decimal"},
      {{"render", "--style", "square", "--size", "200x150", "--seed", "x", "--candidates", "0", "--png", "OUT"},
       "--candidates must be"},
      {with(render, {"--png", "NODIR"}), "cannot write"},
      {with(render, {"--png", "DIR"}), "is a directory"},
      {with(render, {"--png", "FIFO"}), "not a plain file"},
      {with(plan, {"--svg", "FIFO"}), "not a plain file"},
      {with(plan, {"--svg", "NODIR"}), "cannot write"},
      {with(plan, {}), "missing --svg"},
      {with(plan, {"--size", "200x150", "--svg", "OUT"}), "not both"},
      {with(plan, {"--tilt", "45", "--svg", "OUT"}), "--tilt does not apply to plan"},
      {{"plan", "--style", "square", "--size", "20x20x", "--digits", "12345678", "--svg", "OUT"}, "--size must look like WxH"},
      {{"plan", "--style", "hex", "--rooms", "4x3", "--digits", "12345678", "--svg", "OUT"}, "odd number"},
      {{"plan", "--style", "square", "--rooms", "1x3", "--digits", "12345678", "--svg", "OUT"}, "at least 2"},
      {{"plan", "--style", "square", "--rooms", "200x200", "--digits", "12345678", "--svg", "OUT"}, "too many rooms"},
      {{"plan", "--style", "square", "--rooms", "5", "--digits", "12345678", "--svg", "OUT"}, "CxR"},
      {{"plan", "--style", "square", "--size", "20x20", "--digits", "12345678", "--svg", "OUT"}, "too small"},
      {{"plan", "--style", "square", "--digits", "12345678", "--svg", "OUT"}, "missing --size or --rooms"},
      {{"plan", "--style", "tri", "--rooms", "5x3", "--digits", "12345678", "--svg", "OUT"}, "unknown style"},
  };
  for (const Case& c : cases) {
    // The directory starts empty, so anything found in it after the run was created by the tool or
    // by the FIFO step.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string shown;
    std::vector<std::string> args;
    for (const std::string& a : c.args) {
      if (a == "OUT") {
        args.push_back((dir.path() + "/picture.out").toStdString());
      } else if (a == "NODIR") {
        // A folder in the path is missing, so opening the file for writing must fail with "cannot
        // write".
        args.push_back((dir.path() + "/no such folder/picture.out").toStdString());
      } else if (a == "DIR") {
        args.push_back(dir.path().toStdString());
      } else if (a == "FIFO") {  // a named pipe: not to be replaced by a plain file
        const std::string fifo = (dir.path() + "/pipe").toStdString();
        // Mode 0600 makes the pipe readable and writable by its owner only. If mkfifo fails, the
        // whole test stops, because the FIFO cases would check nothing.
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        args.push_back(fifo);
      } else {
        args.push_back(a);
      }
      // The trace shows the placeholders, not the expanded paths, so the message is the same on
      // every run even though temporary paths change.
      shown += " " + a;
    }
    SCOPED_TRACE("wendral-maze" + shown);
    const testing::ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    // The first newline must be the last character, which means exactly one line ending in a
    // newline. For "wendral-maze plan: missing --svg\n" of length n, find gives n-1. With no
    // newline, find gives npos, which never matches. The ASSERT just above ensures err is not
    // empty, so size() - 1 cannot wrap around.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // rfind starting at position 0 can only match at 0, so this is a starts-with check for a
    // prefix such as "wendral-maze render: ".
    EXPECT_EQ(run.err.rfind("wendral-maze " + c.args[0] + ": ", 0), 0u) << run.err;
    // In FIFO cases the only entry expected afterwards is the pipe the loop made; in every other
    // case the directory must be empty.
    const QStringList before = std::count(c.args.begin(), c.args.end(), "FIFO") ? QStringList{"pipe"} : QStringList{};
    EXPECT_EQ(FilesIn(dir.path()), before) << "nothing written";
  }
}

// Writes a file with known bytes, then runs render with --tilt 75, which is outside 30 to 60. The
// file must come out byte for byte the same.
TEST(PictureBadInput, AnExistingFileKeepsItsContent) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.path() + "/maze.png";
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
  }
  const testing::ToolRun run = RunTool({"render", "--style", "square", "--size", "200x150", "--digits", "12345678",
                                        "--tilt", "75", "--png", path.toStdString()});
  EXPECT_EQ(run.status, 2);
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old picture"));
  // Only the original file may remain: the failed run must not leave a temporary file next to it.
  EXPECT_EQ(FilesIn(dir.path()), QStringList{"maze.png"});
}

}  // namespace
}  // namespace wendral
