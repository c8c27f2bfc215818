/*
 * Carries out Run and the View items and keeps the single schematic window. ConnectRunAndView
 * needs the menus built first, as it connects their actions. Run and the file items put the
 * display title or index into the session before they call RunProgram or ShowFile. The schematic
 * window comes from a factory registered beforehand.
 */
#include <QAction>
#include <QPointer>
#include <QWidget>

#include "app/ImportMenu.h"
#include "controller/Imports.h"
#include "controller/MainMenu.h"
#include "controller/ProgramRunner.h"
#include "app/RunViewMenu.h"
#include "toolkit/Session.h"
#include "controller/frmFileDisp.h"
#include "app/frmMain.h"
#include "platform/Forms.h"

namespace syl {

namespace {

std::function<QWidget*()>& SchematicFactory() {
  static std::function<QWidget*()> f;
  return f;
}

QPointer<QWidget>& SchematicWindow() {
  static QPointer<QWidget> w;
  return w;
}

}  // namespace

void RegisterSchematicWindow(std::function<QWidget*()> factory) { SchematicFactory() = std::move(factory); }

void CloseSchematicWindow() {
  if (QPointer<QWidget>& w = SchematicWindow()) w->close();
}

void ConnectRunAndView(frmMain& main) {
  ConnectImports(main);
  QObject::connect(main.mnuRun, &QAction::triggered, &main, [&main] { mnuRun_Click(main); });
  for (auto& [index, action] : main.mnuViewItem) {
    if (action->isSeparator()) continue;
    QObject::connect(action, &QAction::triggered, &main, [&main, i = index] { mnuViewItem_Click(main, i); });
  }
}

void mnuRun_Click(frmMain&) {
  session().DisplayTitle = kDisplayTitles[kViewPrintedPage];
  std::string program = "Sylvacore";
  RunProgram("", program);
}

void mnuViewItem_Click(frmMain&, int index) {
  if (index == kViewSchematic) {
    QPointer<QWidget>& w = SchematicWindow();
    // The guarded pointer turns null once a closed window is deleted, so the next click builds a
    // fresh one; without a factory nothing opens.
    if (!w && SchematicFactory()) {
      w = SchematicFactory()();
      if (w) w->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (w) ShowFormTopLeft(w);
    return;
  }
  if (index < 1 || index > 9) return;
  session().DisplayIndex = index;
  ShowFile();
}

}  // namespace syl
