/*
 * Intercepts mouse presses and releases bound for the table, turns the position into a grid row
 * and calls the matching handler; other events pass through untouched.
 */
#include "toolkit/TableGridMouse.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include "toolkit/GridControl_qt.h"

namespace syl {

TableGridMouse::TableGridMouse(QObject* owner, QTableView* table, Handler down, Handler up,
                               std::function<bool()> closing)
    : QObject(owner), table_(table), down_(std::move(down)), up_(std::move(up)), closing_(std::move(closing)) {
  table_->viewport()->installEventFilter(this);
  table_->horizontalHeader()->installEventFilter(this);
}

bool TableGridMouse::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
  // An empty closing_ counts as not closing; while closing, the widget still gets the event.
  if (closing_ && closing_()) return false;
  auto* w = static_cast<QWidget*>(watched);
  auto* m = static_cast<QMouseEvent*>(event);
  int row = -1, col = -1;
  // The position is relative to the watched widget, so it is mapped to the table first; a miss
  // forces row to -1, whatever CellAt left there.
  if (!QtGrid(table_, 1).CellAt(w->mapTo(table_, m->position().toPoint()), row, col)) row = -1;
  const Handler& h = type == QEvent::MouseButtonPress ? down_ : up_;
  if (h) h(m->button(), row);
  // Swallows the event even when the handler is empty, so the widget does not act on it.
  return true;
}

}  // namespace syl
