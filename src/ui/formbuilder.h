#pragma once
// The one way forms make their controls: a FormBuilder places every kind of control (label, text box,
// memo, combo, figure, frame, date picker, button, check box, list) on its parent at a rectangle given
// in twips, with its object name (the member's name, which tests and key handling look up) and its
// looks. A form describes its controls in a few lines each:
//
//     FormBuilder f(this, Look::font("MS Sans Serif", 9.75));
//     f.label("", "Nama :", {120, 840, 1725, 300}, Look().right());
//     TxtNama = f.textBox("TxtNama", {2040, 840, 4815, 360}, Look::font("MS Sans Serif", 12, true));
//     FormBuilder inFrame = f.in(FramePelanggan);   // same looks, another parent
//
// A Place with a width of 0 leaves the control at its own size at the given left and top (a label
// sizes itself to its text). A Look's empty family keeps the builder's default font; an invalid
// colour keeps the palette's.
//
// FieldBinding ties a dialog's boxes to the columns of its record, so a record dialog fills itself
// from a stored row and hands back its values keyed by column, without a line per field.
#include "db/db.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tk {

class ListView;

// A rectangle in twips, relative to the parent.
struct Place {
    double left = 0, top = 0, width = 0, height = 0;
};

// How a control looks: its font, its text colour, its alignment and the light blue background of
// read-only boxes. Each setter gives a changed copy.
struct Look {
    QString family;                        // empty: the builder's default font
    double points = 0;
    bool bold = false;
    QColor colour;                         // the text colour; invalid: the palette's
    Qt::Alignment alignment = {};          // empty: the control's own
    bool tinted = false;                   // background red 200, green 226, blue 255

    static Look font(const QString& family, double points, bool bold = false) {
        Look l;
        l.family = family;
        l.points = points;
        l.bold = bold;
        return l;
    }
    Look withColour(const QColor& c) const {
        Look l = *this;
        l.colour = c;
        return l;
    }
    Look right() const {
        Look l = *this;
        l.alignment = Qt::AlignRight | Qt::AlignVCenter;
        return l;
    }
    Look aligned(Qt::Alignment a) const {
        Look l = *this;
        l.alignment = a;
        return l;
    }
    Look tint() const {
        Look l = *this;
        l.tinted = true;
        return l;
    }
};

// The light blue of the read-only boxes and labels.
void tint(QWidget* widget);

class FormBuilder {
public:
    // Controls go on `parent`; a control whose Look names no font takes `defaults`' font (none given:
    // the parent's).
    explicit FormBuilder(QWidget* parent, const Look& defaults = Look());

    // The same looks on another parent (a frame of the form).
    FormBuilder in(QWidget* parent) const { return FormBuilder(parent, defaults_); }
    QWidget* parent() const { return parent_; }

    QLabel* label(const QString& name, const QString& text, const Place& place, const Look& look = Look()) const;
    // A right-aligned figure in a sunken panel.
    QLabel* figure(const QString& name, const QString& text, const Place& place, const Look& look = Look()) const;
    QLineEdit* textBox(const QString& name, const Place& place, const Look& look = Look(),
                       const QString& text = QString()) const;
    // A text box that shows `mask` for every character.
    QLineEdit* passwordBox(const QString& name, const Place& place, const Look& look = Look(),
                           QChar mask = QLatin1Char('*')) const;
    // A multi-line box; Tab moves the focus on instead of typing a tab.
    QPlainTextEdit* memo(const QString& name, const Place& place, const Look& look = Look()) const;
    // A combo box; an editable one keeps what is typed out of its list.
    QComboBox* combo(const QString& name, const Place& place, const Look& look = Look(), bool editable = true) const;
    // A frame with a caption (a group box).
    QGroupBox* frame(const QString& name, const QString& caption, const Place& place, const Look& look = Look()) const;
    // A frame without caption, drawn in `shape`.
    QFrame* panel(const QString& name, const Place& place, int shape) const;
    // A separator line across the form at `left`, `top`, `width` twips: sunken, or flat in `colour`.
    QFrame* separator(double left, double top, double width, const QColor& colour = QColor()) const;
    // The theme's background picture behind every control, stretched over the whole parent.
    QLabel* backgroundPicture(const QString& name) const;
    // A date picker with a calendar drop-down, shown in `format`.
    QDateEdit* datePicker(const QString& name, const QString& format, const Place& place, const Look& look = Look()) const;
    // A box showing a moment in a format of time sections ("HH:mm:ss"); a date picker keeps only
    // the date sections of its format.
    QDateTimeEdit* timePicker(const QString& name, const QString& format, const Place& place, const Look& look = Look()) const;
    // A command button; Enter in another control never clicks it (no auto-default).
    QPushButton* button(const QString& name, const QString& caption, const Place& place, const Look& look = Look()) const;
    QCheckBox* checkBox(const QString& name, const QString& caption, const Place& place, const Look& look = Look()) const;
    ListView* list(const QString& name, const Place& place, const Look& look = Look()) const;

    // Gives a control made elsewhere its name, place and looks.
    void apply(QWidget* widget, const QString& name, const Place& place, const Look& look) const;

private:
    QWidget* parent_;
    Look defaults_;
};

// A command button named `name` with the caption, not placed (the form places it on resize).
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);

// How a bound box shows its column's value and gives it back.
enum class FieldFormat {
    Text,       // the text as stored
    UpperText,  // shown in capitals, given back as typed
    Number,     // shown as plain number text, given back as the number the box begins with
};

// Shows `text` in an editable combo box, the entry of its list under it being the item that reads the
// same, or none: Down then goes to the item after the one shown, or to the first item when the text is
// none of them. An empty box has no entry under it, also where its list holds an empty item, so Down
// there gives the first item. The edit text's change is signalled as setEditText() signals it.
void showComboText(QComboBox* box, const QString& text);

// Binds columns of a record to the boxes that show them: line edits, memos, combo boxes (their edit
// text), labels, check boxes ("True" when ticked) and date pickers.
class FieldBinding {
public:
    // `caption` names the box to the operator: its label's words, without a trailing "*" or ":"; empty:
    // the column's name.
    void bind(const QString& column, QWidget* box, FieldFormat format = FieldFormat::Text,
              const QString& caption = QString());

    // Every bound box from the value of its column; a column the values lack empties its box.
    void fill(const std::function<QVariant(const QString& column)>& valueOf) const;
    void fill(const QVariantMap& values) const;
    void fill(const Row& row) const;
    // The boxes' values keyed by column.
    QVariantMap values() const;

    QStringList columns() const;
    QWidget* box(const QString& column) const;

    // The first bound box, in binding order, whose typed text does not fit its text column of `table`
    // (see fitsColumn): the box and what the operator is told ("Nama paling panjang 250 huruf "). No
    // box when every text fits.
    struct Overlong {
        QWidget* box = nullptr;
        QString message;
    };
    Overlong overlong(const QString& table) const;

private:
    struct Field {
        QString column;
        QWidget* box;
        FieldFormat format;
        QString caption;
    };
    QList<Field> fields_;
};

}  // namespace tk
