#include "ui/messages.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tk {

Msg::Script* Msg::script_ = nullptr;

namespace {
QString& applicationTitle() {
    static QString title;
    return title;
}
}  // namespace

void Msg::setApplicationTitle(const QString& title) { applicationTitle() = title; }

Msg::Script::Script() : outer_(Msg::script_) { Msg::script_ = this; }

Msg::Script::~Script() { Msg::script_ = outer_; }

void Msg::Script::answerQuestion(bool yes) { questions_.enqueue(yes); }

void Msg::Script::answerFile(const QString& path) { files_.enqueue(path); }

Msg::Shown Msg::Script::last() const { return shown_.isEmpty() ? Shown() : shown_.last(); }

namespace {

QMessageBox::Icon boxIcon(Msg::Icon icon) {
    switch (icon) {
    case Msg::Icon::Information: return QMessageBox::Information;
    case Msg::Icon::Warning: return QMessageBox::Warning;
    case Msg::Icon::Critical: return QMessageBox::Critical;
    case Msg::Icon::Question: return QMessageBox::Question;
    case Msg::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A message box that shows its text as plain text: a text that happens to look like markup, or
// one with runs of blanks, stays exactly what the form passed.
void prepare(QMessageBox& box, const QString& text, const QString& title, Msg::Icon icon) {
    // A box asked for without a title shows the application's title, as the window manager would
    // otherwise fill in the executable's name.
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setTextFormat(Qt::PlainText);
    // Line breaks may come as CR LF (the stored texts of the old screens); the box breaks on LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    box.setIcon(boxIcon(icon));
}

}  // namespace

void Msg::message(Kind kind, QWidget* parent, const QString& text, const QString& title, Icon icon) {
    if (script_) {
        script_->shown_.append(Shown{kind, title, text, icon, Button::Yes, QString()});
        return;
    }
    QMessageBox box(parent);
    prepare(box, text, title, icon);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

void Msg::info(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    message(Kind::Info, parent, text, title, icon);
}

void Msg::warning(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    message(Kind::Warning, parent, text, title, icon);
}

void Msg::error(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    message(Kind::Error, parent, text, title, icon);
}

bool Msg::ask(Kind kind, QWidget* parent, const QString& text, const QString& title, Icon icon,
              Button defaultButton) {
    if (script_) {
        script_->shown_.append(Shown{kind, title, text, icon, defaultButton, QString()});
        return script_->questions_.isEmpty() ? true : script_->questions_.dequeue();
    }
    QMessageBox box(parent);
    prepare(box, text, title, icon);
    // The texts of the questions tell the user to "klik YES" or "tekan CANCEL": the buttons say so.
    const bool yesNo = kind == Kind::Question;
    QPushButton* accept = box.addButton(yesNo ? QStringLiteral("Yes") : QStringLiteral("OK"),
                                        yesNo ? QMessageBox::YesRole : QMessageBox::AcceptRole);
    QPushButton* reject = box.addButton(yesNo ? QStringLiteral("No") : QStringLiteral("Cancel"),
                                        yesNo ? QMessageBox::NoRole : QMessageBox::RejectRole);
    box.setDefaultButton(defaultButton == Button::Yes || defaultButton == Button::Ok ? accept : reject);
    box.setEscapeButton(reject);
    box.exec();
    return box.clickedButton() == accept;
}

bool Msg::question(QWidget* parent, const QString& text, const QString& title, Icon icon,
                   Button defaultButton) {
    return ask(Kind::Question, parent, text, title, icon, defaultButton);
}

bool Msg::confirm(QWidget* parent, const QString& text, const QString& title, Icon icon, Button defaultButton) {
    return ask(Kind::Confirmation, parent, text, title, icon, defaultButton);
}

QString Msg::file(Kind kind, QWidget* parent, const QString& title, const QString& folder,
                  const QString& filter) {
    if (script_) {
        script_->shown_.append(Shown{kind, title, folder, Icon::None, Button::Yes, filter});
        return script_->files_.isEmpty() ? QString() : script_->files_.dequeue();
    }
    return kind == Kind::OpenFile ? QFileDialog::getOpenFileName(parent, title, folder, filter)
                                  : QFileDialog::getSaveFileName(parent, title, folder, filter);
}

QString Msg::openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    return file(Kind::OpenFile, parent, title, folder, filter);
}

QString Msg::saveFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    return file(Kind::SaveFile, parent, title, folder, filter);
}

}  // namespace tk
