// A surface that remembers what was painted on it, for tests and measurements.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gdi.h"

namespace wendral {

struct PaintOp {
  enum Kind { Fill, Line, Clear } kind = Fill;
  std::vector<WindowPoint> points;  // a polygon's corners, or a line's two ends
  COLORREF rgb = 0;
  int width = 0;  // lines only
};

class RecordingSurface : public Surface {
 public:
  void FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) override {
    ++fills_;
    if (keep_) ops_.push_back(PaintOp{PaintOp::Fill, points, rgb, 0});
  }
  void DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) override {
    ++lines_;
    if (keep_) ops_.push_back(PaintOp{PaintOp::Line, {from, to}, rgb, width});
  }
  void Clear(COLORREF rgb) override {
    ++clears_;
    if (keep_) ops_.push_back(PaintOp{PaintOp::Clear, {}, rgb, 0});
  }

  // With keep off, only the counts are kept (long runs).
  void SetKeep(bool keep) { keep_ = keep; }
  const std::vector<PaintOp>& Ops() const { return ops_; }
  std::vector<PaintOp> Lines() const { return Only(PaintOp::Line); }
  std::vector<PaintOp> Fills() const { return Only(PaintOp::Fill); }
  std::size_t FillCount() const { return fills_; }
  std::size_t LineCount() const { return lines_; }
  std::size_t ClearCount() const { return clears_; }
  void Forget() {
    ops_.clear();
    fills_ = lines_ = clears_ = 0;
  }

 private:
  std::vector<PaintOp> Only(PaintOp::Kind kind) const {
    std::vector<PaintOp> out;
    for (const auto& op : ops_) {
      if (op.kind == kind) out.push_back(op);
    }
    return out;
  }
  std::vector<PaintOp> ops_;
  std::size_t fills_ = 0, lines_ = 0, clears_ = 0;
  bool keep_ = true;
};

}  // namespace wendral
