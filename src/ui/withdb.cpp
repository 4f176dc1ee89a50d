#include "ui/withdb.h"

#include "db/db.h"
#include "ui/messages.h"

namespace tk {

bool withDb(QWidget* parent, const std::function<void(Db&)>& work) {
    try {
        // A server session dropped while the window stood idle is opened again before the work.
        Db::main().reconnectIfDropped();
        work(Db::main());
        return true;
    } catch (const Failure& e) {
        Msg::error(parent, e.text());
        return false;
    }
}

}  // namespace tk
