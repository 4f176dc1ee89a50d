#include "ui/searchbox.h"

#include <QEvent>
#include <QKeyEvent>

namespace tk {

namespace {

class SearchBoxFilter : public QObject {
public:
    SearchBoxFilter(QLineEdit* box, std::function<void()> search) : QObject(box), box_(box), search_(std::move(search)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (box_->text() == QLatin1String(kSearchPlaceholder))
                box_->clear();
            break;
        case QEvent::FocusOut:
            if (box_->text().trimmed().isEmpty())
                box_->setText(QString::fromLatin1(kSearchPlaceholder));
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                if (search_)
                    search_();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* box_;
    std::function<void()> search_;
};

}  // namespace

void makeSearchBox(QLineEdit* box, std::function<void()> search) {
    box->setText(QString::fromLatin1(kSearchPlaceholder));
    box->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    box->installEventFilter(new SearchBoxFilter(box, std::move(search)));
}

}  // namespace tk
