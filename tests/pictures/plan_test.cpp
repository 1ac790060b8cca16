// wendral-maze plan: the SVG is well-formed, fits an A4 and a Letter page, and shows the right maze: as
// many walls as a perfect maze of that many rooms has, open entrance and exit, and with --solution a
// red path from the entrance to the exit through openings only, one room per step.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <map>

#include "maze/maze_library.h"
#include "pictures/tool_run.h"

namespace wendral {
namespace {

using testing::RunTool;

struct Point {
  double x = 0;
  double y = 0;
};

struct Plan {
  QString error;  // the XML parser's complaint, if any
  QString rootName;
  QString width;
  QString height;
  std::vector<std::pair<Point, Point>> walls;
  std::vector<Point> solution;
  QString solutionColour;
  std::map<QString, bool> ids;
  QString text;  // all text content
};

std::vector<double> Numbers(const QString& text) {
  std::vector<double> out;
  static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
  for (auto it = number.globalMatch(text); it.hasNext();) out.push_back(it.next().captured(0).toDouble());
  return out;
}

Plan ReadPlan(const QString& path) {
  Plan plan;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    plan.error = "cannot open";
    return plan;
  }
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::Characters) plan.text += xml.text();
    if (token != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    if (plan.rootName.isEmpty()) {
      plan.rootName = xml.name().toString();
      plan.width = a.value("width").toString();
      plan.height = a.value("height").toString();
    }
    const QString id = a.value("id").toString();
    if (!id.isEmpty()) plan.ids[id] = true;
    if (id == "walls") {
      const QString d = a.value("d").toString();
      const std::vector<double> v = Numbers(d);
      EXPECT_EQ(v.size() % 4, 0u);
      EXPECT_EQ(static_cast<std::size_t>(d.count('M')), v.size() / 4) << "walls are straight segments";
      for (std::size_t i = 0; i + 3 < v.size(); i += 4) plan.walls.push_back({{v[i], v[i + 1]}, {v[i + 2], v[i + 3]}});
      EXPECT_EQ(a.value("stroke").toString(), "black");
    }
    if (id == "solution") {
      const std::vector<double> v = Numbers(a.value("points").toString());
      for (std::size_t i = 0; i + 1 < v.size(); i += 2) plan.solution.push_back({v[i], v[i + 1]});
      plan.solutionColour = a.value("stroke").toString();
    }
  }
  if (xml.hasError()) plan.error = xml.errorString();
  return plan;
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
Point Middle(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Walls of a perfect maze with its entrance and exit open: every edge of the room lattice, less one
// opening per room but the first, less the two to the outside.
long long PerfectMazeWalls(bool square, long long columns, long long rows) {
  if (square) {
    const long long rooms = columns * rows;
    const long long adjacent = (columns - 1) * rows + columns * (rows - 1);
    return 4 * rooms - adjacent - (rooms - 1) - 2;
  }
  const long long longColumns = (columns + 1) / 2;
  const long long shortColumns = columns / 2;
  const long long rooms = longColumns * rows + shortColumns * (rows - 1);
  const long long adjacent =
      longColumns * (rows - 1) + shortColumns * (rows - 2) + 2 * (columns - 1) * (rows - 1);
  return 6 * rooms - adjacent - (rooms - 1) - 2;
}

std::int16_t SolutionLength(bool square, int columns, int rows, const std::string& digitsText) {
  SeedDigits digits{};
  for (std::size_t k = 0; k < 8; ++k) digits[k] = static_cast<Byte>(digitsText[k] - '0');
  const MazeLayout l = LayoutFor(square ? RoomStyle::Square : RoomStyle::Hex, static_cast<std::int16_t>(columns),
                                 static_cast<std::int16_t>(rows));
  Maze maze;
  maze.LayOut(l);
  return MeasureCandidate(square ? RoomStyle::Square : RoomStyle::Hex, digits, maze).PathLength;
}

struct Case {
  const char* style;
  const char* layoutOption;
  const char* layoutValue;
  const char* digits;
  bool solution;
  int columns;  // the rooms the plan must show
  int rows;
};

TEST(Plan, WritesAValidPlanOfTheRightMazeThatFitsThePage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Case cases[] = {
      {"square", "--rooms", "7x5", "13572468", true, 7, 5},
      {"hex", "--rooms", "9x6", "24681357", true, 9, 6},
      {"hex", "--rooms", "3x2", "00000000", true, 3, 2},  // the smallest hexagonal maze
      // A drawing area gives the rooms that the game lays out for it.
      {"square", "--size", "400x300", "11223344", false, 16, 12},
      {"hex", "--size", "400x300", "55667788", false, 9, 5},
      {"square", "--rooms", "90x120", "97531246", true, 90, 120},  // many rooms, still on one page
      {"hex", "--rooms", "151x20", "86420864", true, 151, 20},     // very wide: landscape
  };
  for (const Case& c : cases) {
    const bool square = std::string(c.style) == "square";
    SCOPED_TRACE(std::string(c.style) + " " + c.layoutOption + " " + c.layoutValue);
    const QString svg = dir.path() + "/plan.svg";
    std::vector<std::string> args = {"plan", "--style", c.style, c.layoutOption, c.layoutValue,
                                     "--digits", c.digits, "--svg", svg.toStdString()};
    if (c.solution) args.push_back("--solution");
    const testing::ToolRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const Plan plan = ReadPlan(svg);
    ASSERT_TRUE(plan.error.isEmpty()) << plan.error.toStdString();
    EXPECT_EQ(plan.rootName, "svg");
    // A page of A4 (210 x 297 mm) and of Letter (215.9 x 279.4 mm) holds it, upright or turned.
    ASSERT_TRUE(plan.width.endsWith("mm") && plan.height.endsWith("mm"));
    const double w = plan.width.chopped(2).toDouble();
    const double h = plan.height.chopped(2).toDouble();
    EXPECT_LE(std::min(w, h), 210.0);
    EXPECT_LE(std::max(w, h), 279.4);
    EXPECT_TRUE(plan.ids.count("entrance") && plan.ids.count("exit")) << "entrance and exit are marked";
    const std::string rooms = "--rooms " + std::to_string(c.columns) + "x" + std::to_string(c.rows);
    EXPECT_NE(plan.text.toStdString().find(rooms), std::string::npos) << "the plan names its rooms";

    // Every wall is one side of a room, all of one length; exactly the walls of a perfect maze.
    ASSERT_FALSE(plan.walls.empty());
    const double side = Distance(plan.walls[0].first, plan.walls[0].second);
    for (const auto& [a, b] : plan.walls) ASSERT_NEAR(Distance(a, b), side, 1e-3);
    EXPECT_EQ(static_cast<long long>(plan.walls.size()), PerfectMazeWalls(square, c.columns, c.rows));
    double top = 1e9;
    double bottom = -1e9;
    for (const auto& [a, b] : plan.walls) {
      top = std::min({top, a.y, b.y});
      bottom = std::max({bottom, a.y, b.y});
    }

    if (!c.solution) {
      EXPECT_EQ(plan.ids.count("solution"), 0u);
      continue;
    }
    EXPECT_EQ(plan.solutionColour, "#d01010");
    // One point per room of the solution, plus where it enters at the far edge and leaves at the near.
    const std::vector<Point>& path = plan.solution;
    ASSERT_EQ(static_cast<long long>(path.size()), SolutionLength(square, c.columns, c.rows, c.digits) + 2);
    EXPECT_NEAR(path.front().y, top, 0.2 * side);
    EXPECT_NEAR(path.back().y, bottom, 0.2 * side);
    const double pitch = square ? side : side * std::sqrt(3.0);  // from room centre to room centre
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const bool end = i == 0 || i + 2 == path.size();
      ASSERT_NEAR(Distance(path[i], path[i + 1]), end ? pitch / 2 : pitch, 1e-3) << "step " << i;
      // A step between rooms passes the middle of the side they share: no wall may lie there. The
      // entrance and exit steps end or start on the maze's edge.
      const Point through = i == 0 ? path[0] : (i + 2 == path.size() ? path.back() : Middle(path[i], path[i + 1]));
      for (const auto& [a, b] : plan.walls) {
        ASSERT_GT(Distance(Middle(a, b), through), 0.1 * side) << "the solution crosses a wall at step " << i;
      }
    }
  }
}

}  // namespace
}  // namespace wendral
