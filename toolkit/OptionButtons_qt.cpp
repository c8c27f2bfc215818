#include "toolkit/OptionButtons.h"

#include <QAbstractButton>
#include <memory>

namespace syl {

void OnOptionChosen(QAbstractButton* option, QObject* context, std::function<void()> chosen) {
  // Every click, whether by the mouse or a key, presses the button before it checks it: what
  // the press finds tells a new choice from a click on the option already chosen.
  auto wasChosen = std::make_shared<bool>(false);
  QObject::connect(option, &QAbstractButton::pressed, context, [option, wasChosen] {
    *wasChosen = option->isChecked();
  });
  QObject::connect(option, &QAbstractButton::clicked, context, [wasChosen, chosen = std::move(chosen)] {
    if (!*wasChosen) chosen();
  });
}

}  // namespace syl
