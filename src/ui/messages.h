#pragma once
// The one layer for message boxes, Yes / No and OK / Cancel questions and file dialogs. Every form goes through
// it, so the texts reach the screen exactly as given (padding blanks and line breaks included)
// and tests can read what was shown and script the answers.
//
//     Msg::info(this, "Data Suplier berhasil disimpan  ", QString(), Msg::Icon::Information);
//     if (Msg::question(this, "Hapus data ini ?", "Hapus", Msg::Icon::Question, Msg::Button::No)) ...
//
// In a test:
//
//     Msg::Script script;
//     script.answerQuestion(false);
//     form.CmdHapus->click();
//     EXPECT_EQ(script.last().text, "Hapus data ini ?");
#include <QList>
#include <QQueue>
#include <QString>

class QWidget;

namespace tk {

class Msg {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Button { Yes, No, Ok, Cancel };
    enum class Kind { Info, Warning, Error, Question, Confirmation, OpenFile, SaveFile };

    // One message or dialog as it was asked for.
    struct Shown {
        Kind kind = Kind::Info;
        QString title;
        QString text;           // the message; for a file dialog its starting folder
        Icon icon = Icon::None;
        Button defaultButton = Button::Yes;  // questions and confirmations only
        QString filter;         // file dialogs only
    };

    // A message with an "OK" button. The kinds differ only in their default icon; the title is
    // shown as given, an empty one included.
    static void info(QWidget* parent, const QString& text, const QString& title = QString(),
                     Icon icon = Icon::None);
    static void warning(QWidget* parent, const QString& text, const QString& title = QString(),
                        Icon icon = Icon::Warning);
    static void error(QWidget* parent, const QString& text, const QString& title = QString(),
                      Icon icon = Icon::Critical);

    // A question with the buttons "Yes" and "No"; true for "Yes". `defaultButton` is the one that
    // Enter chooses; Esc and the close box answer "No".
    static bool question(QWidget* parent, const QString& text, const QString& title = QString(),
                         Icon icon = Icon::Question, Button defaultButton = Button::Yes);

    // A question with the buttons "OK" and "Cancel" (kind Confirmation); true for "OK". Enter chooses
    // `defaultButton` (Ok or Cancel); Esc and the close box answer "Cancel".
    static bool confirm(QWidget* parent, const QString& text, const QString& title = QString(),
                        Icon icon = Icon::Question, Button defaultButton = Button::Cancel);

    // The title that a box shows when it is asked for with an empty one (the records keep the
    // empty title as given).
    static void setApplicationTitle(const QString& title);

    // The chosen file's path, or an empty text when the dialog was cancelled. `filter` is in Qt's
    // form: "Gambar (*.jpg *.bmp *.gif);;Semua file (*)".
    static QString openFile(QWidget* parent, const QString& title, const QString& folder,
                            const QString& filter);
    static QString saveFile(QWidget* parent, const QString& title, const QString& folder,
                            const QString& filter);

    // While a Script lives, nothing is shown: every message and dialog is recorded, questions
    // take their answers from answerQuestion() and file dialogs from answerFile(), in the order
    // pushed (true: "Yes", or "OK" to a confirmation). With no answer left a question answers "Yes",
    // a confirmation "OK", and a file dialog is cancelled.
    // Scripts nest; the innermost one records.
    class Script {
    public:
        Script();
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

        void answerQuestion(bool yes);
        void answerFile(const QString& path);

        const QList<Shown>& shown() const { return shown_; }
        // The last message or dialog; an empty record when nothing was shown.
        Shown last() const;
        // Answers pushed and not yet used.
        int unusedAnswers() const { return int(questions_.size() + files_.size()); }
        void clear() { shown_.clear(); }

    private:
        friend class Msg;
        QList<Shown> shown_;
        QQueue<bool> questions_;
        QQueue<QString> files_;
        Script* outer_ = nullptr;
    };

private:
    static bool ask(Kind kind, QWidget* parent, const QString& text, const QString& title, Icon icon,
                    Button defaultButton);
    static void message(Kind kind, QWidget* parent, const QString& text, const QString& title, Icon icon);
    static QString file(Kind kind, QWidget* parent, const QString& title, const QString& folder,
                        const QString& filter);
    static Script* script_;
};

}  // namespace tk
