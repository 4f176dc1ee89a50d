#include "ui/withdb.h"

#include "db/db.h"
#include "ui/messages.h"

namespace tk {

bool withDb(QWidget* parent, const std::function<void(Db&)>& work) {
    try {
        work(Db::main());
        return true;
    } catch (const DbError& e) {
        Msg::error(parent, e.text());
        return false;
    }
}

}  // namespace tk
