#include "ChildWindows.h"

#include "kivowin/engine/Manage.h"

// One line per kind of child window, each creating its form and showing it where a new window
// of that kind opens, e.g.
//   Manage::RegisterWindowKind(Manage::WindowKind::CharScore, [] {
//       auto* form = new TCharScore;
//       form->ShowInFrame(ChildPlacement::Cascade);
//       return form;
//   });
void RegisterChildWindows() {}
