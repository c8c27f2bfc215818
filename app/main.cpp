/*
 * Loads the main window, then shows it and runs Qt's event loop.
 */
#include <QApplication>

#include "app/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Sylvanor");
  QApplication::setQuitOnLastWindowClosed(true);
  syl::frmMain mainWindow;
  // A failed load exits with 1 before the event loop starts.
  if (!mainWindow.Form_Load()) return 1;
  mainWindow.show();
  return app.exec();
}
