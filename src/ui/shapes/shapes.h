#pragma once

#include <span>

#include "base/object.h"
#include "ui/canvas/canvas.h"
#include "ui/shapes/bezier.h"

/// The kinds of vector shape that can belong to a canvas. They keep no geometry and draw nothing.
namespace Quendry::Shapes {

class Shape {
 public:
  virtual ~Shape() = default;

  Ref<Canvas> Owner() const { return _owner.Lock(); }

 protected:
  explicit Shape(const Ref<Canvas>& owner) : _owner(owner) {}

 private:
  Weak<Canvas> _owner;
};

class Ellipse : public Shape {
 public:
  Ellipse(const Ref<Canvas>& owner, const Rect& /*bounds*/) : Shape(owner) {}
};

class Line : public Shape {
 public:
  Line(const Ref<Canvas>& owner, Point /*start*/, Point /*end*/) : Shape(owner) {}
};

class PathShape : public Shape {
 public:
  PathShape(const Ref<Canvas>& owner, Point /*start*/, std::span<const BezierSegment> /*segments*/,
            bool /*closed*/)
      : Shape(owner) {}
};

class Polygon : public Shape {
 public:
  Polygon(const Ref<Canvas>& owner, std::span<const Point> /*points*/, bool /*isClosed*/)
      : Shape(owner) {}
};

class Rectangle : public Shape {
 public:
  Rectangle(const Ref<Canvas>& owner, const Rect& /*rect*/, double /*cornerRadius*/)
      : Shape(owner) {}
};

}  // namespace Quendry::Shapes
