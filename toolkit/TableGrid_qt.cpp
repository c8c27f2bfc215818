#include "toolkit/TableGrid_qt.h"

#include <QLineEdit>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/Globsubs.h"

namespace syl {

BoxSetter EntryBoxes(const ControlArray<QLineEdit>& boxes) {
  return [&boxes](int index, const std::string& text) {
    QLineEdit* box = boxes.find(index);  // columns without a box are passed over
    if (!box) return;
    box->setText(ToQ(text));
    SetBackColor(box, Colour::White);
  };
}

}  // namespace syl
