// Entry of the back office: the globals, the theme, then the road to the database.
#include "app/forms/shellforms.h"
#include "app/startup.h"
#include "ui/icons.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    tk::substituteNarrowFaces();
    // Every window, the dialogs included, shows the program's own icon.
    QApplication::setWindowIcon(tk::programIcon());
    tk::AturVariabelAplikasi();
    tk::Msg::setApplicationTitle(JudulSoftware);
    // A window without a title of its own shows the application's title, not the executable's name.
    QCoreApplication::setApplicationName(JudulSoftware);
    tk::Theme::instance().setNumber(TemaRibbon);
    tk::registerShellForms();
    tk::showRoad(static_cast<int>(tk::MulaiRoad()));
    return app.exec();
}
