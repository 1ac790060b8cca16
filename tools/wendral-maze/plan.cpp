// `wendral-maze plan`: a flat, top-down plan of a maze as SVG, on a page that fits both A4 and Letter
// paper: walls black on white, entrance and exit marked, the solution in red when asked for.
//
// Inside the plan, lengths are maze units: square rooms lie 1 unit apart, hexagonal rooms have sides
// of 1 unit (their centres lie 1.5 units apart across and Sqrt3 apart down a room column). The page
// itself is measured in millimetres.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "maze/lattice.h"
#include "maze/room_styles.h"
#include "pictures.h"

namespace wendral::tool {
namespace {

// The page: A4 is 210 x 297 mm and Letter 215.9 x 279.4 mm; this page fits on both.
constexpr double kPageShort = 210.0;
constexpr double kPageLong = 279.4;
constexpr double kMargin = 15.0;      // blank border that printers leave
constexpr double kTitleSpace = 12.0;  // above the maze: the title
constexpr double kMarkSpace = 12.0;   // above and below the maze: entrance and exit marks
constexpr double kFooterSpace = 6.0;  // below the exit mark: how to make this maze again
constexpr double kLargestPitch = 20.0;  // mm per maze unit at most, so small mazes stay modest

// Drawing areas for --size, as for `render`.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 4096;

constexpr std::string_view kPlanUsage =
    "usage: wendral-maze plan --style square|hex (--size WxH | --rooms CxR)\n"
    "                         (--seed TEXT [--candidates N] | --digits DDDDDDDD) [--solution] --svg FILE\n";

// The plan's drawing of a style's lattice: room centres with the walls' centre lines on whole units,
// and the wall edges. Where rooms are, which are neighbours and the solution come from the lattice.
struct PlanLattice {
  const Lattice& rooms;
  const Grid& grid;

  // A room's centre in plan units: the lattice's centre measured from the walls' centre lines (the
  // square lattice measures from the outer edge of the far and left walls, a half wall before them).
  FloorPoint Centre(GridCell room) const {
    const FloorPoint spot = rooms.Centre(room);
    const double offset = rooms.WallLineOffset();
    return {spot.x - offset, spot.y - offset};
  }

  // The edge of a room towards direction d, centred on the wall between it and its neighbour.
  std::pair<FloorPoint, FloorPoint> Edge(GridCell room, int d) const {
    const FloorPoint p = Centre(room);
    const auto [from, to] = rooms.SideOffsets(d);
    return {{p.x + from.x, p.y + from.y}, {p.x + to.x, p.y + to.y}};
  }

  // The extent of the walls' centre lines, from (0, 0).
  FloorPoint Extent() const {
    return rooms.WallLineExtent();
  }
  // Half a room from the far edge into the maze, and the same out of the near edge.
  double HalfRoom() const { return rooms.HalfRoomDepth(); }
};

// Each closed wall once: from the room on its near or right side, or from the one room it bounds.
std::vector<std::pair<FloorPoint, FloorPoint>> ClosedWalls(const PlanLattice& plan) {
  std::vector<std::pair<FloorPoint, FloorPoint>> walls;
  const Grid& g = plan.grid;
  for (int r = 0; r <= g.LastRow(); ++r) {
    for (int c = 0; c <= g.LastCol(); ++c) {
      const GridCell room{r, c};
      if (!plan.rooms.IsRoom(room)) continue;
      for (int d = 0; d < plan.rooms.Directions(); ++d) {
        const Neighbour n = plan.rooms.NeighbourOf(room, d);
        if (g[n.Wall.Row][n.Wall.Col] != kCellSolid) continue;
        // The neighbour draws the walls it shares with a room on its far or left side.
        const int stepCol = n.Wall.Col - c;
        const int stepRow = n.Wall.Row - r;
        const bool towardsFarOrLeft = stepCol < 0 || (stepCol == 0 && stepRow < 0);
        if (towardsFarOrLeft && plan.rooms.IsRoom(n.Room)) continue;
        walls.push_back(plan.Edge(room, d));
      }
    }
  }
  return walls;
}

// The room centres of the solution, from the start room to the last room; empty if the marks do not
// lead there.
std::vector<FloorPoint> SolutionCentres(const PlanLattice& plan) {
  const std::vector<GridCell> rooms = SolutionRooms(plan.rooms, plan.grid);
  if (rooms.empty() || !(rooms.back() == plan.rooms.LastRoom())) return {};
  std::vector<FloorPoint> centres;
  centres.reserve(rooms.size());
  for (const GridCell& room : rooms) centres.push_back(plan.Centre(room));
  return centres;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Escape(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(ch) >= 32 || ch == '\t') out += ch;
        break;
    }
  }
  return out;
}

// What to draw. A new option of plan adds a field here and reads it in ReadRequest.
struct PlanRequest {
  MazeChoice Choice;
  MazeLayout Layout;
  bool Solution = false;
  std::string Svg;
};

std::string PlanSvg(const PlanRequest& request, const Grid& grid, const SeedDigits& digits) {
  const Lattice rooms(request.Choice.Style, request.Layout);
  const PlanLattice lattice{rooms, grid};
  const MazeLayout& l = request.Layout;
  const FloorPoint extent = lattice.Extent();
  const double wallWidth = 0.25;

  // Portrait or landscape, whichever gives the larger maze.
  const auto fit = [&](double pageW, double pageH) {
    const double boxW = pageW - 2 * kMargin;
    const double boxH = pageH - 2 * kMargin - kTitleSpace - 2 * kMarkSpace - kFooterSpace;
    return std::min({boxW / (extent.x + wallWidth), boxH / (extent.y + wallWidth), kLargestPitch});
  };
  const bool landscape = fit(kPageLong, kPageShort) > fit(kPageShort, kPageLong);
  const double pageW = landscape ? kPageLong : kPageShort;
  const double pageH = landscape ? kPageShort : kPageLong;
  const double scale = fit(pageW, pageH);
  const double mazeW = extent.x * scale;
  const double mazeH = extent.y * scale;
  const double top = kMargin + kTitleSpace + kMarkSpace;
  const double ox = (pageW - mazeW) / 2;
  const double oy = top + (pageH - 2 * kMargin - kTitleSpace - 2 * kMarkSpace - kFooterSpace - mazeH) / 2;
  const auto px = [&](double x) { return Num(ox + x * scale); };
  const auto py = [&](double y) { return Num(oy + y * scale); };

  const RoomStyleFacts& style = StyleFacts(request.Choice.Style);
  const std::string styleName = style.Adjective;
  std::ostringstream titleText;
  titleText << "Wendral: a maze of " << l.RoomCount << ' ' << styleName << " rooms";
  const std::string title = titleText.str();
  std::ostringstream remakeText;
  remakeText << "wendral-maze plan --style " << style.Name << " --rooms " << l.RoomColumns << 'x'
             << l.RoomRows << " --digits " << DigitsText(digits) << (request.Solution ? " --solution" : "");
  const std::string remake = remakeText.str();

  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(pageW) << "mm\" height=\"" << Num(pageH)
      << "mm\" viewBox=\"0 0 " << Num(pageW) << ' ' << Num(pageH) << "\">\n"
      << "  <title>" << Escape(title) << "</title>\n"
      << "  <rect x=\"0\" y=\"0\" width=\"" << Num(pageW) << "\" height=\"" << Num(pageH) << "\" fill=\"white\"/>\n"
      << "  <text x=\"" << Num(pageW / 2) << "\" y=\"" << Num(kMargin + 6)
      << "\" font-family=\"sans-serif\" font-size=\"6\" text-anchor=\"middle\">" << Escape(title) << "</text>\n";

  // The walls: one path of straight segments, in maze units scaled onto the page.
  svg << "  <path id=\"walls\" fill=\"none\" stroke=\"black\" stroke-width=\"" << Num(wallWidth * scale)
      << "\" stroke-linecap=\"" << (rooms.RightAngledWalls() ? "square" : "round") << "\" stroke-linejoin=\"round\" d=\"";
  for (const auto& [a, b] : ClosedWalls(lattice)) {
    svg << 'M' << px(a.x) << ' ' << py(a.y) << 'L' << px(b.x) << ' ' << py(b.y);
  }
  svg << "\"/>\n";

  // Entrance and exit: an arrow into the maze above the start room and out of it below the last room.
  const FloorPoint start = lattice.Centre(rooms.StartRoom());
  const FloorPoint last = lattice.Centre(rooms.LastRoom());
  const double arrow = 5.0;
  const auto mark = [&](const char* id, const char* label, double x, double tipY, double baseY) {
    const double cx = ox + x * scale;
    svg << "  <g id=\"" << id << "\">\n"
        << "    <path fill=\"black\" d=\"M" << Num(cx - arrow / 2) << ' ' << Num(baseY) << 'L' << Num(cx + arrow / 2)
        << ' ' << Num(baseY) << 'L' << Num(cx) << ' ' << Num(tipY) << "Z\"/>\n"
        << "    <text x=\"" << Num(cx + arrow) << "\" y=\"" << Num((tipY + baseY) / 2 + 1.5)
        << "\" font-family=\"sans-serif\" font-size=\"4.5\">" << label << "</text>\n"
        << "  </g>\n";
  };
  const double gap = 1.5 + wallWidth * scale;
  mark("entrance", "Entrance", start.x, oy - gap, oy - gap - arrow);
  mark("exit", "Exit", last.x, oy + mazeH + gap + arrow, oy + mazeH + gap);

  if (request.Solution) {
    const std::vector<FloorPoint> centres = SolutionCentres(lattice);
    if (centres.empty()) throw std::runtime_error("the maze's solution is not marked through to its exit");
    svg << "  <polyline id=\"solution\" fill=\"none\" stroke=\"#d01010\" stroke-width=\""
        << Num(std::max(0.5, 0.18 * scale)) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" points=\""
        << px(start.x) << ',' << py(start.y - lattice.HalfRoom());
    for (const FloorPoint& p : centres) svg << ' ' << px(p.x) << ',' << py(p.y);
    svg << ' ' << px(last.x) << ',' << py(last.y + lattice.HalfRoom()) << "\"/>\n";
  }

  svg << "  <text x=\"" << Num(pageW / 2) << "\" y=\"" << Num(pageH - kMargin)
      << "\" font-family=\"monospace\" font-size=\"2.8\" fill=\"#555555\" text-anchor=\"middle\">"
      << Escape(remake) << "</text>\n"
      << "</svg>\n";
  return svg.str();
}

PlanRequest ReadRequest(const Arguments& args) {
  PlanRequest request;
  request.Choice = ReadMazeChoice(args);
  const auto size = args.Value("--size");
  const auto rooms = args.Value("--rooms");
  if (size && rooms) throw BadArguments("give --size or --rooms, not both");
  if (!size && !rooms) throw BadArguments("missing --size or --rooms");
  if (size) {
    const auto [w, h] = ReadSize(*size, kMinSide, kMaxSide);
    request.Layout = LayoutForDrawingArea(request.Choice.Style, w, h);
  } else {
    request.Layout = ReadRooms(request.Choice.Style, *rooms);
  }
  request.Solution = args.Has("--solution");
  request.Svg = args.Required("--svg");
  CheckWritable(request.Svg);
  return request;
}

int Plan(const Arguments& args) {
  const PlanRequest request = ReadRequest(args);
  Maze maze;
  maze.LayOut(request.Layout);
  const SeedDigits digits = FillMaze(request.Choice, maze);
  const std::string svg = PlanSvg(request, maze.Grid, digits);
  WriteWhole(request.Svg, svg);
  return 0;
}

}  // namespace

const Command& PlanCommand() {
  static const Command command{
      "plan", {"--style", "--size", "--rooms", "--seed", "--digits", "--candidates", "--solution", "--svg"},
      kPlanUsage, Plan};
  return command;
}

}  // namespace wendral::tool
