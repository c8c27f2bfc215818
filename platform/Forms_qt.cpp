#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "platform/Forms.h"

namespace syl {

void ShowFormTopLeft(QWidget* form) {
  if (!form) return;
  form->setWindowState(form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  // The place is set before the window is shown: a window manager places a window as it is
  // mapped, and the position then asked for is the user's own, which the manager keeps. A
  // window's position is that of its frame, so the title bar stays on the screen.
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (screen) form->move(screen->availableGeometry().topLeft());
  form->show();
  form->raise();
  form->activateWindow();
}

QColor ColourOf(int w) { return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF); }

int ColourWord(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

void SetBackColor(QWidget* w, int colourWord) {
  if (!w) return;
  QPalette pal = w->palette();
  QColor c = ColourOf(colourWord);
  pal.setColor(QPalette::Base, c);
  // A list-style combo box is drawn as a button.
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) pal.setColor(QPalette::Button, c);
  if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)) {
    pal.setColor(QPalette::Window, c);
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) combo->lineEdit()->setPalette(pal);
  w->setProperty("backColor", colourWord);
}

int BackColor(const QWidget* w) {
  if (!w) return 0;
  QVariant v = w->property("backColor");
  if (v.isValid()) return v.toInt();
  return ColourWord(w->palette().color(QPalette::Base));
}

}  // namespace syl
