#include "ui/typinglimit.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace tk {

namespace {

// QLineEdit's own length limit cuts the text the program sets as well as the typed one; a validator
// is asked about every change of the text, set or typed, signals blocked or not, and cuts none that
// is set. A text the program set leaves the box unmodified, which tells it apart from an edit of the
// clerk; the allowance follows the texts the program sets, and an emptied box starts again from the
// limit.
class TypingLimit final : public QValidator {
public:
    TypingLimit(QLineEdit* box, int length) : QValidator(box), box_(box), length_(length), allowed_(length) {}

    State validate(QString& input, int&) const override {
        if (!box_->isModified() || input.isEmpty()) {
            allowed_ = std::max<qsizetype>(length_, input.size());
            return Acceptable;
        }
        return input.size() <= allowed_ ? Acceptable : Invalid;
    }

private:
    QLineEdit* box_;
    int length_;
    mutable qsizetype allowed_;
};

}  // namespace

void limitTyping(QLineEdit* box, int length) { box->setValidator(new TypingLimit(box, length)); }

}  // namespace tk
