#include "app/HelpMenu.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "controller/MainMenu.h"
#include "controller/frmAbout.h"
#include "controller/frmDiagram.h"
#include "controller/frmGettingStarted.h"
#include "controller/frmHelpFac.h"
#include "app/frmMain.h"
#include "controller/frmOverview.h"
#include "controller/frmSmoothing.h"
#include "platform/Forms.h"

namespace syl {

namespace {

// One window of each kind: opening it again brings the open one to the top-left corner.
template <typename Form>
void ShowHelpWindow(frmMain* main, bool ownedByMain) {
  static QPointer<Form> form;
  if (!form) {
    form = new Form(ownedByMain ? main : nullptr);
    form->setAttribute(Qt::WA_DeleteOnClose);
  }
  ShowFormTopLeft(form);
}

void Connect(QAction* item, frmMain* main, std::function<void()> show) {
  if (item) QObject::connect(item, &QAction::triggered, main, std::move(show));
}

}  // namespace

void ConnectHelpMenu(frmMain& main) {
  frmMain* m = &main;
  // Overview and About stay with the main window and out of the task bar.
  Connect(main.mnuHelpItem[kHelpDiagram], m, [m] { ShowHelpWindow<frmDiagram>(m, false); });
  Connect(main.mnuHelpItem[kHelpOverview], m, [m] { ShowHelpWindow<frmOverview>(m, true); });
  Connect(main.mnuHelpItem[kHelpFacilities], m, [m] { ShowHelpWindow<frmHelpFac>(m, false); });
  Connect(main.mnuHelpItem[kHelpGettingStarted], m, [m] { ShowHelpWindow<frmGettingStarted>(m, false); });
  Connect(main.mnuHelpItem[kHelpAbout], m, [m] { ShowHelpWindow<frmAbout>(m, true); });
  Connect(main.mnuHelpItem[kHelpSmoothing], m, [m] { ShowHelpWindow<frmSmoothing>(m, false); });
  // "New User": three windows, the last one shown lying on top.
  QObject::connect(main.cmdHelp, &QPushButton::clicked, m, [m] {
    ShowHelpWindow<frmGettingStarted>(m, false);
    ShowHelpWindow<frmHelpFac>(m, false);
    ShowHelpWindow<frmOverview>(m, true);
  });
}

}  // namespace syl
