#include "toolkit/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace syl {

namespace {

// The line edit undoes a user's edit that the validator calls Invalid, while text set by the
// program stays whatever the verdict: so an over-long name read from a file is shown whole,
// and only typing and pasting are held to the limit. Refused characters are taken out of
// every text, the edit keeping the rest.
class TypingValidator : public QValidator {
 public:
  TypingValidator(QObject* parent, int maxChars, const QString& refused)
      : QValidator(parent), max_(maxChars), refused_(refused) {}

  State validate(QString& input, int& pos) const override {
    for (qsizetype i = input.size(); i > 0; --i) {
      if (!refused_.contains(input[i - 1])) continue;
      input.remove(i - 1, 1);
      if (pos >= i) --pos;
    }
    if (max_ > 0 && input.size() > max_) return Invalid;
    return Acceptable;
  }

 private:
  int max_;
  QString refused_;
};

}  // namespace

void LimitTyping(QLineEdit* box, int maxChars, const std::string& refused) {
  box->setValidator(new TypingValidator(box, maxChars, QString::fromLatin1(refused.data(), static_cast<qsizetype>(refused.size()))));
}

}  // namespace syl
