// The message layer: scripted answers and records, and the real boxes it shows without a script.
#include "ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace tk;

TEST(MsgScript, RecordsExactTextsAndDefaultIcons) {
    // While a script is alive, messages are recorded in it and no box opens, so these calls return
    // at once.
    Msg::Script script;
    Msg::info(nullptr, QStringLiteral("        Isikan Username Anda         "));
    // No icon is named here, so a warning gets the Warning icon, while the info above gets none.
    Msg::warning(nullptr, QStringLiteral(" Password Lama Salah !!!          "), QStringLiteral("GAGAL"));
    // Markup and line ends are recorded exactly as passed, and an icon given explicitly replaces
    // the default of the kind.
    Msg::error(nullptr, QStringLiteral("a <b>b</b>\r\nc"), QStringLiteral("Database"), Msg::Icon::None);
    Msg::info(nullptr, QStringLiteral("Data berhasil disimpan  "), QString(), Msg::Icon::Information);

    struct Expect { Msg::Kind kind; const char* title; const char* text; Msg::Icon icon; };
    const Expect expected[] = {
        {Msg::Kind::Info, "", "        Isikan Username Anda         ", Msg::Icon::None},
        {Msg::Kind::Warning, "GAGAL", " Password Lama Salah !!!          ", Msg::Icon::Warning},
        {Msg::Kind::Error, "Database", "a <b>b</b>\r\nc", Msg::Icon::None},
        {Msg::Kind::Info, "", "Data berhasil disimpan  ", Msg::Icon::Information},
    };
    // Stops the test on a wrong count, since the loop below indexes four records.
    ASSERT_EQ(script.shown().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Msg::Shown& s = script.shown()[i];
        EXPECT_EQ(s.kind, expected[i].kind) << i;
        // Qt treats a null and an empty QString as equal, so this holds whether a missing title is
        // recorded as null or as "".
        EXPECT_EQ(s.title, QString::fromUtf8(expected[i].title)) << i;
        EXPECT_EQ(s.text, QString::fromUtf8(expected[i].text)) << i;
        EXPECT_EQ(s.icon, expected[i].icon) << i;
    }
    EXPECT_EQ(script.last().text, QStringLiteral("Data berhasil disimpan  "));
}

TEST(MsgScript, AnswersInOrderThenYesAndCancel) {
    Msg::Script script;
    EXPECT_EQ(script.last().text, QString());  // nothing shown yet
    script.answerQuestion(false);
    script.answerQuestion(true);
    // File answers are kept apart from the yes / no answers: the third question below does not use
    // this one up, and openFile() still receives it.
    script.answerFile(QStringLiteral("/tmp/a.jpg"));

    EXPECT_FALSE(Msg::question(nullptr, QStringLiteral("Hapus ?"), QStringLiteral("Hapus"),
                               Msg::Icon::Question, Msg::Button::No));
    EXPECT_EQ(script.last().defaultButton, Msg::Button::No);
    EXPECT_EQ(script.last().kind, Msg::Kind::Question);
    EXPECT_TRUE(Msg::question(nullptr, QStringLiteral("Yakin ?")));
    EXPECT_EQ(script.last().icon, Msg::Icon::Question);
    EXPECT_TRUE(Msg::question(nullptr, QStringLiteral("Lagi ?")));  // queue empty: yes

    EXPECT_EQ(Msg::openFile(nullptr, QStringLiteral("Pilih"), QStringLiteral("/home"), QStringLiteral("*.jpg")),
              QStringLiteral("/tmp/a.jpg"));
    EXPECT_EQ(script.last().kind, Msg::Kind::OpenFile);
    EXPECT_EQ(script.last().title, QStringLiteral("Pilih"));
    // For a file dialog the record's text is the starting folder, and the name pattern has its own
    // field.
    EXPECT_EQ(script.last().text, QStringLiteral("/home"));
    EXPECT_EQ(script.last().filter, QStringLiteral("*.jpg"));
    // No file answer is left, so the call returns an empty path, as a cancelled dialog does.
    EXPECT_EQ(Msg::saveFile(nullptr, QStringLiteral("Simpan"), QString(), QString()), QString());  // cancel
    EXPECT_EQ(script.last().kind, Msg::Kind::SaveFile);
    EXPECT_EQ(script.unusedAnswers(), 0);
    // Three questions and two file dialogs.
    EXPECT_EQ(script.shown().size(), 5);
}

TEST(MsgScript, InnermostScriptRecords) {
    Msg::Script outer;
    {
        Msg::Script inner;
        Msg::info(nullptr, QStringLiteral("dalam"));
        EXPECT_EQ(inner.shown().size(), 1);
    }
    // The inner script is gone at the end of its block, so the outer one records again. It holds
    // "luar" alone: "dalam" did not pass through to it.
    Msg::info(nullptr, QStringLiteral("luar"));
    ASSERT_EQ(outer.shown().size(), 1);
    EXPECT_EQ(outer.last().text, QStringLiteral("luar"));
}

namespace {

// Runs `inspect` on the message box once it is up (it runs its own event loop).
void whenBoxShows(std::function<void(QMessageBox*)> inspect) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    // Timer and function are captured by value, because this function has returned long before the
    // first tick.
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before `inspect` runs, so a tick during its work cannot run it a second time.
        // The timer has no parent and is still emitting its signal, hence deleteLater() and not
        // delete.
        timer->stop();
        timer->deleteLater();
        inspect(box);
    });
    timer->start();
}

QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text();
    // The order of the buttons depends on the platform's style, so they are sorted for comparing.
    texts.sort();
    return texts;
}

}  // namespace

TEST(MsgBox, QuestionShowsTextAsGivenWithYesAndNo) {
    const QString text = QStringLiteral("  Hapus <b>data</b> ini ?     ");
    QString seenText, seenTitle;
    QStringList seenButtons;
    // Starts from a value other than the expected NoIcon, so the check fails if the box was not
    // inspected.
    QMessageBox::Icon seenIcon = QMessageBox::Warning;
    QString seenDefault;
    // Capturing locals by reference works because question() returns after the box has closed,
    // while they are still in scope.
    whenBoxShows([&](QMessageBox* box) {
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        seenButtons = buttonTexts(box);
        // Plain text makes the box show "<b>" as typed instead of turning it into bold.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        seenDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("No"))
                b->click();
    });
    EXPECT_FALSE(Msg::question(nullptr, text, QStringLiteral("Hapus"), Msg::Icon::None, Msg::Button::No));
    EXPECT_EQ(seenText, text);
    EXPECT_EQ(seenTitle, QStringLiteral("Hapus"));
    EXPECT_EQ(seenIcon, QMessageBox::NoIcon);
    EXPECT_EQ(seenButtons, QStringList({QStringLiteral("No"), QStringLiteral("Yes")}));
    EXPECT_EQ(seenDefault, QStringLiteral("No"));
}

TEST(MsgBox, InfoHasOneOkButtonAndTheAskedIcon) {
    QStringList seenButtons;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QStringList seenTitles;
    whenBoxShows([&](QMessageBox* box) {
        seenButtons = buttonTexts(box);
        seenIcon = box->icon();
        seenTitles << box->windowTitle();
        box->buttons().first()->click();
    });
    // Set before the box opens, since the info below passes an empty title and takes this one.
    Msg::setApplicationTitle(QStringLiteral("TIRTAKAS (TKS-01)"));
    Msg::info(nullptr, QStringLiteral("Tersimpan"), QString(), Msg::Icon::Information);
    EXPECT_EQ(seenButtons, QStringList({QStringLiteral("OK")}));
    EXPECT_EQ(seenIcon, QMessageBox::Information);
    // A box without a title shows the application's, not the executable's name; a given title stays.
    whenBoxShows([&](QMessageBox* box) {
        seenTitles << box->windowTitle();
        box->buttons().first()->click();
    });
    Msg::warning(nullptr, QStringLiteral("Gagal"), QStringLiteral("GAGAL"));
    // The title is shared by the whole program, so it is cleared again for the tests that follow.
    Msg::setApplicationTitle(QString());
    EXPECT_EQ(seenTitles, QStringList({QStringLiteral("TIRTAKAS (TKS-01)"), QStringLiteral("GAGAL")}));
}

// The confirmation asks with "OK" and "Cancel", Cancel standing as the default: Enter and Esc both cancel,
// OK goes on. Its record tells it from a Yes / No question.
TEST(MsgBox, ConfirmationAsksWithOkAndCancelAndCancelsOnEnterAndEscape) {
    const QString text = QStringLiteral("Tekan OK untuk melanjutkan, tekan CANCEL untuk membatalkan   ");
    QStringList seenButtons;
    QString seenDefault, seenText;
    whenBoxShows([&](QMessageBox* box) {
        seenButtons = buttonTexts(box);
        seenDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
        seenText = box->text();
        // Sent to the box and not to a button, so it is the default button, Cancel, that answers.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(Msg::confirm(nullptr, text, QStringLiteral("Konfirmasi Ulang"), Msg::Icon::Warning));
    EXPECT_EQ(seenButtons, QStringList({QStringLiteral("Cancel"), QStringLiteral("OK")}));
    EXPECT_EQ(seenDefault, QStringLiteral("Cancel"));
    EXPECT_EQ(seenText, text);
    // Esc reaches Cancel without a look at the buttons, and the result is the same false.
    whenBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_FALSE(Msg::confirm(nullptr, text, QStringLiteral("Konfirmasi Ulang"), Msg::Icon::Warning));
    whenBoxShows([](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    EXPECT_TRUE(Msg::confirm(nullptr, text, QStringLiteral("Konfirmasi Ulang"), Msg::Icon::Warning));

    // From here on no box opens: confirm() takes its answers from the same queue as question(),
    // and false stands for Cancel.
    Msg::Script script;
    script.answerQuestion(false);
    EXPECT_FALSE(Msg::confirm(nullptr, text, QStringLiteral("Konfirmasi Ulang"), Msg::Icon::Warning));
    EXPECT_EQ(script.last().kind, Msg::Kind::Confirmation);
    EXPECT_EQ(script.last().defaultButton, Msg::Button::Cancel);
    EXPECT_TRUE(Msg::confirm(nullptr, text));  // no answer left: OK
}
