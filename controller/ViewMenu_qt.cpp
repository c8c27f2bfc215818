/*
 * Applies the offer worked out from the session to the View actions and their menu.
 */
#include "controller/ViewMenu.h"

#include <QAction>

#include "controller/MainMenu.h"
#include "toolkit/Session.h"

namespace syl {

void RefreshViewItems(std::map<int, QAction*>& viewItems, QAction* viewMenu) {
  const ViewOffer offer = OfferedViewItems(session());
  for (int index : kViewItems) {
    auto it = viewItems.find(index);
    // An index with no entry, or a null action, is passed over.
    if (it != viewItems.end() && it->second) it->second->setEnabled(offer.enabled[index]);
  }
  if (offer.decidesMenu && viewMenu) viewMenu->setVisible(offer.showMenu);
}

}  // namespace syl
