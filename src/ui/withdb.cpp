/*
 * Runs a window's database or file work and turns the failure it throws into a message box and a
 * false result, so that callers branch on a bool instead of catching. withSave() makes its own
 * reconnect first and then hands the work to withDb(). enteredContent() stands apart: it flattens
 * what a window holds into one string for comparison.
 */
#include "ui/withdb.h"

#include "db/db.h"
#include "io/userfiles.h"
#include "ui/messages.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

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

bool withSave(QWidget* parent, const QString& title, const std::function<void(Db&)>& work) {
    try {
        // Done ahead of withDb(), which makes the same call, so that a lost connection is told
        // under the document's title; a failure inside the work keeps its own text.
        Db::main().reconnectIfDropped();
    } catch (const DbError& e) {
        Msg::error(parent, DbError(title, e.text()).text());
        return false;
    }
    return withDb(parent, work);
}

bool withFiles(QWidget* parent, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const UserFileError& e) {
        Msg::error(parent, e.text());
        return false;
    }
}

QString enteredContent(const QWidget* window) {
    QStringList parts;
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            // The edit box inside a combo or a date box is read with its owner.
            if (!qobject_cast<const QComboBox*>(w->parentWidget()) && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
                parts << e->text();
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            parts << c->currentText();
        } else if (const auto* d = qobject_cast<const QAbstractSpinBox*>(w)) {
            parts << d->text();
        } else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
            parts << p->toPlainText();
        } else if (const auto* t = qobject_cast<const QTextEdit*>(w)) {
            parts << t->toPlainText();
        } else if (const auto* b = qobject_cast<const QCheckBox*>(w)) {
            parts << QString::number(b->checkState());
        } else if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    parts << m->index(r, c).data().toString();
        }
    }
    // The separator keeps the borders between the texts: boxes holding "1" and "23" give another
    // string than "12" and "3", which a plain join would make equal.
    return parts.join(QChar(0x1f));
}

}  // namespace tk
