/// @file The layout pass: lets every layout controller of the UI trees place its rectangles.
#pragma once

namespace platform::ui {

/// Run before hit-testing and before drawing (the UI stage and the event system do). Visits
/// every active object of every root canvas, parents before children, and on each calls the
/// enabled self controllers, then the enabled layout controllers, in component order. Parents
/// go first so a group sizes a child before the child's own group arranges the grandchildren.
class UILayout {
 public:
  static void Run();
};

}  // namespace platform::ui
