/*
 * Drives Qt widgets as a user would, with key strokes and mouse clicks, and hands back what they
 * show as std::string for tests to compare. The typing and grid-clicking helpers run ProcessEvents
 * after their input, so a test can read the result straight after the call. Grid cells go by model
 * row and column from 0, except in ClickRow, which counts the header as row 0.
 */
#include "support/WindowFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/Globsubs.h"

namespace syltest {

void WindowFixture::Choose(QComboBox* box, const QString& text) {
  box->setFocus();
  ProcessEvents();
  // The box must be editable, as lineEdit() is null otherwise. The selection makes the first key
  // replace the old text.
  box->lineEdit()->selectAll();
  // Typing an empty string sends no key at all, so Backspace has to delete the selection; without
  // it Return would enter the old text again.
  if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
  ProcessEvents();
}

void WindowFixture::Enter(QLineEdit* box, const QString& text) {
  TypeInto(box, text);
  if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
  PressEnter(box);
  ProcessEvents();
}

// Unlike Choose, sends no Return, so the text stays typed but not entered. An empty text leaves
// the old one in place, selected.
void WindowFixture::TypeInCombo(QComboBox* box, const QString& text) {
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, text);
  ProcessEvents();
}

void WindowFixture::PickFromList(QComboBox* box, const QString& name) {
  box->setFocus();
  ProcessEvents();
  box->showPopup();
  ProcessEvents();
  QAbstractItemView* list = box->view();
  const int row = box->findText(name, Qt::MatchExactly);
  // findText gives -1 for a missing name. The assertion leaves only this helper; the calling test
  // goes on.
  ASSERT_GE(row, 0) << syl::FromQ(name) << " is not in the list";
  HandClick(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
  ProcessEvents();
  EXPECT_EQ(name, box->currentText());
}

std::string WindowFixture::Text(const QLineEdit* box) { return syl::FromQ(box->text()); }
std::string WindowFixture::Text(const QComboBox* box) { return syl::FromQ(box->currentText()); }
std::string WindowFixture::Text(const QLabel* label) { return syl::FromQ(label->text()); }

std::vector<std::string> WindowFixture::Items(const QComboBox* box) {
  std::vector<std::string> v;
  for (int i = 0; i < box->count(); ++i) v.push_back(syl::FromQ(box->itemText(i)));
  return v;
}

QWidget* WindowFixture::Focus() { return QApplication::focusWidget(); }

void WindowFixture::CheckHelpTopics(syl::EntryWindow* w, const std::vector<int>& captions) {
  HandClick(w->lblHeader);
  EXPECT_TRUE(w->txtHelp->isVisible());
  for (int i : captions) {
    HandClick(w->lblInput[i]);
    EXPECT_FALSE(w->txtHelp->toPlainText().isEmpty()) << "caption " << i;
  }
  // With captions {3, 5} the clicks are header, 3, 5 and 5 again: the second click on the same
  // caption must close the help. With no captions the help stays open.
  if (captions.empty()) return;
  HandClick(w->lblInput[captions.back()]);
  EXPECT_FALSE(w->txtHelp->isVisible());
}

void WindowFixture::ClickRow(QTableView* t, int row, Qt::MouseButton button) {
  // Row 3 is model row 2, clicked in column 1. visualRect answers in viewport coordinates, which
  // mapTo turns into the table's own; the header's geometry is in those already.
  const QPoint at = row == 0 ? t->horizontalHeader()->geometry().center()
                             : t->viewport()->mapTo(t, t->visualRect(t->model()->index(row - 1, 1)).center());
  HandClick(t, at, button);
  ProcessEvents();
}

void WindowFixture::TypeIntoGrid(QTableView* grid, const char* keys) {
  for (const char* k = keys; *k; ++k) {
    if (*k == '\n')
      QTest::keyClick(grid, Qt::Key_Return);
    else
      QTest::keyClicks(grid, QString(QChar(*k)));
  }
  ProcessEvents();
}

QPoint WindowFixture::GridCellCentre(QTableView* grid, int row, int col) {
  return grid->visualRect(grid->model()->index(row, col)).center();
}

void WindowFixture::ClickGridCell(QTableView* grid, int row, int col) {
  HandClick(grid->viewport(), GridCellCentre(grid, row, col));
  ProcessEvents();
}

void WindowFixture::PopUpOnGridCell(QTableView* grid, QMenu* menu, int row, int col, const QString& item) {
  HandClick(grid->viewport(), GridCellCentre(grid, row, col), Qt::RightButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) << "no pop-up menu";
  for (QAction* a : menu->actions())
    if (a->text() == item) {
      // The menu is put away first, so it is no longer up while the action's handlers run.
      menu->hide();
      a->trigger();
    }
  ProcessEvents();
}

std::string WindowFixture::GridCellText(QTableView* grid, int row, int col) {
  return syl::FromQ(grid->model()->index(row, col).data().toString());
}

int WindowFixture::GridCellColour(QTableView* grid, int row, int col) {
  const QVariant brush = grid->model()->index(row, col).data(Qt::BackgroundRole);
  // A cell for which the model gives no background counts as white.
  return brush.isValid() ? syl::ColourWord(brush.value<QBrush>().color()) : syl::Colour::White;
}

}  // namespace syltest
