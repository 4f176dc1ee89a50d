/*
 * Makes the controls of a form and moves record values into and out of them. The builder's methods
 * construct a widget on the shared parent, which then owns it, set what depends on its class, and
 * pass it to apply() for name, font, colours and place; the separator and the background picture
 * place themselves. FieldBinding works on finished controls: bind() records plain pointers, so the
 * boxes must still exist whenever fill(), values() or overlong() runs. Filling and reading back
 * both choose their path by the box's actual Qt class, and the two must stay in step for a value
 * to survive the round trip.
 */
#include "ui/formbuilder.h"

#include "ui/passwordmask.h"
#include "ui/textcolour.h"
#include "ui/theme.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace tk {

// Text boxes paint their background from Base and labels from Window, so both roles are set. A
// label paints no background of its own unless auto-fill is on.
void tint(QWidget* widget) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, QColor(200, 226, 255));
    pal.setColor(QPalette::Window, QColor(200, 226, 255));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

FormBuilder::FormBuilder(QWidget* parent, const Look& defaults) : parent_(parent), defaults_(defaults) {}

// The order matters: the font is set before the place, because a control left at its own size is
// measured in that font. A caption must already be in the control for the same reason.
void FormBuilder::apply(QWidget* w, const QString& name, const Place& place, const Look& look) const {
    if (!name.isEmpty())
        w->setObjectName(name);
    // The family decides which font is taken as a whole: points given without a family are
    // ignored. Boldness is the exception, as a bold look without a family makes the builder's
    // default font bold. When the defaults name no family either, the control keeps its inherited
    // font and the look's boldness has no effect.
    const Look& font = look.family.isEmpty() ? defaults_ : look;
    if (!font.family.isEmpty())
        w->setFont(fontPt(font.family, font.points, look.family.isEmpty() ? (defaults_.bold || look.bold) : look.bold));
    if (look.colour.isValid())
        setTextColour(w, look.colour);
    // Only labels and line edits take an alignment here; on other controls it is passed over.
    if (look.alignment) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setAlignment(look.alignment);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setAlignment(look.alignment);
    }
    if (look.tinted)
        tint(w);
    // The width alone decides: with a width of 0 the height is not used either.
    if (place.width > 0) {
        placeTwips(w, place.left, place.top, place.width, place.height);
    } else {
        w->move(twips(place.left), twips(place.top));
        w->adjustSize();
    }
}

namespace {

// The forms are laid out for their Windows faces; a stand-in face of the same size is often wider.
// A caption that would be cut at its designed width is drawn narrower instead (down to 70 % of its
// width), so the words stay whole and the places stay as designed.
void fitCaption(QLabel* l) {
    const QString text = l->text();
    if (text.trimmed().isEmpty() || l->wordWrap() || l->width() <= 0)
        return;
    // QLabel keeps its margin free on both sides of the text.
    const int room = l->width() - 2 * l->margin();
    const auto advance = [&text](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text); };
    if (advance(l->font()) <= room)
        return;
    // Glyph widths do not shrink in exact proportion: narrow it step by step until it fits.
    QFont narrower = l->font();
    // The first guess is the ratio of room to text width: 90 pixels for a text of 100 gives 90 %,
    // which the loop lowers to 89, 88 and so on while the text is still too wide. Room for only 50
    // starts at the floor of 70, the loop does not run, and the caption stays cut.
    int stretch = std::clamp(int(100.0 * room / advance(l->font())), 70, 99);
    narrower.setStretch(stretch);
    while (stretch > 70 && advance(narrower) > room)
        narrower.setStretch(--stretch);
    l->setFont(narrower);
}

}  // namespace

QLabel* FormBuilder::label(const QString& name, const QString& text, const Place& place, const Look& look) const {
    auto* l = new QLabel(parent_);
    // Captions and figures show what they are given as it stands: names, addresses and notes come
    // from the database, files and the settings, and never turn into markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    apply(l, name, place, look);
    // Fitting needs the final text, font and width, so it follows apply(). It happens once: a text
    // set on the label later is drawn with the stretch chosen here.
    if (place.width > 0)
        fitCaption(l);
    return l;
}

QLabel* FormBuilder::figure(const QString& name, const QString& text, const Place& place, const Look& look) const {
    // An alignment the caller asked for wins over the right alignment of figures.
    QLabel* l = label(name, text, place, look.alignment ? look : look.right());
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QLineEdit* FormBuilder::textBox(const QString& name, const Place& place, const Look& look, const QString& text) const {
    auto* b = new QLineEdit(text, parent_);
    apply(b, name, place, look);
    return b;
}

QLineEdit* FormBuilder::passwordBox(const QString& name, const Place& place, const Look& look, QChar mask) const {
    QLineEdit* b = textBox(name, place, look);
    maskPassword(b, mask);
    return b;
}

QPlainTextEdit* FormBuilder::memo(const QString& name, const Place& place, const Look& look) const {
    auto* b = new QPlainTextEdit(parent_);
    b->setTabChangesFocus(true);
    apply(b, name, place, look);
    return b;
}

QComboBox* FormBuilder::combo(const QString& name, const Place& place, const Look& look, bool editable) const {
    auto* b = new QComboBox(parent_);
    b->setEditable(editable);
    if (editable) {
        // Without this, Enter would add the typed text to the box's list.
        b->setInsertPolicy(QComboBox::NoInsert);
        // A typed box holds what was typed: Qt's inline completion would finish a word after its first
        // letters, run the box's change handling on text nobody typed, and keep it on Tab.
        b->setCompleter(nullptr);
    }
    apply(b, name, place, look);
    return b;
}

QGroupBox* FormBuilder::frame(const QString& name, const QString& caption, const Place& place, const Look& look) const {
    auto* g = new QGroupBox(caption, parent_);
    apply(g, name, place, look);
    return g;
}

QFrame* FormBuilder::panel(const QString& name, const Place& place, int shape) const {
    auto* f = new QFrame(parent_);
    // `shape` must be the value of a QFrame::Shape; it is cast without a check.
    f->setFrameShape(static_cast<QFrame::Shape>(shape));
    apply(f, name, place, Look());
    return f;
}

QFrame* FormBuilder::separator(double left, double top, double width, const QColor& colour) const {
    auto* line = new QFrame(parent_);
    line->setFrameShape(QFrame::HLine);
    // A sunken line is drawn in the style's shades whatever colour it is given.
    line->setFrameShadow(colour.isValid() ? QFrame::Plain : QFrame::Sunken);
    if (colour.isValid())
        setTextColour(line, colour);
    // 30 twips are 2 pixels at 96 dpi, enough for the two shades of a sunken line.
    placeTwips(line, left, top, width, 30);
    return line;
}

QLabel* FormBuilder::backgroundPicture(const QString& name) const {
    auto* picture = new QLabel(parent_);
    picture->setObjectName(name);
    picture->setPixmap(Theme::instance().ribbonBackground());
    picture->setScaledContents(true);
    // The size is the parent's at this moment. The picture does not follow a later resize by
    // itself, so the form has to set its geometry again.
    picture->setGeometry(parent_->rect());
    // Puts the picture beneath the siblings that exist already; those made afterwards are stacked
    // above it anyway.
    picture->lower();
    return picture;
}

namespace {

// Tab leaves a date or time picker for the next control, as in every other box of a form; the arrow
// keys move between its sections (day, month and year; hours, minutes and seconds).
template <class Edit>
class SectionPicker : public Edit {
public:
    using Edit::Edit;

protected:
    // Qt's date and time edits override this to step through their sections first; calling
    // QWidget's version directly skips that step.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};
using DatePicker = SectionPicker<QDateEdit>;
using TimePicker = SectionPicker<QDateTimeEdit>;

}  // namespace

QDateEdit* FormBuilder::datePicker(const QString& name, const QString& format, const Place& place,
                                   const Look& look) const {
    auto* d = new DatePicker(parent_);
    d->setCalendarPopup(true);
    d->setDisplayFormat(format);
    apply(d, name, place, look);
    return d;
}

QDateTimeEdit* FormBuilder::timePicker(const QString& name, const QString& format, const Place& place,
                                       const Look& look) const {
    auto* t = new TimePicker(parent_);
    t->setDisplayFormat(format);
    apply(t, name, place, look);
    return t;
}

QPushButton* FormBuilder::button(const QString& name, const QString& caption, const Place& place,
                                 const Look& look) const {
    auto* b = new QPushButton(caption, parent_);
    b->setAutoDefault(false);
    apply(b, name, place, look);
    return b;
}

QCheckBox* FormBuilder::checkBox(const QString& name, const QString& caption, const Place& place,
                                 const Look& look) const {
    auto* b = new QCheckBox(caption, parent_);
    apply(b, name, place, look);
    return b;
}

ListView* FormBuilder::list(const QString& name, const Place& place, const Look& look) const {
    auto* v = new ListView(parent_);
    apply(v, name, place, look);
    return v;
}

// Uses neither a builder's default font nor apply(), so the button keeps the font it inherits from
// its parent.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// ---------------------------------------------------------------------------------------------
// FieldBinding

void FieldBinding::bind(const QString& column, QWidget* box, FieldFormat format, const QString& caption) {
    // A label's words without the marks after them ("Nama suplier *", "Nama :").
    QString words = caption.trimmed();
    // Takes one mark off per turn and trims again, so mixed marks go too: "Nama *:" becomes "Nama
    // *" and then "Nama". A caption of marks alone ends up empty, and the column's name stands in
    // for it.
    while (words.endsWith(QLatin1Char('*')) || words.endsWith(QLatin1Char(':')))
        words = words.chopped(1).trimmed();
    fields_.append({column, box, format, words.isEmpty() ? column : words});
}

namespace {

// Gives the text a box displays for a value; a null value counts as empty text before the format
// is applied.
QString shown(const QVariant& value, FieldFormat format) {
    const QString text = value.isNull() ? QString() : value.toString();
    switch (format) {
    case FieldFormat::Text:
        return text;
    case FieldFormat::UpperText:
        return text.toUpper();
    case FieldFormat::Number:
        return plainNumber(leadingNumber(text));
    }
    // Reached only by a value outside the enum.
    return text;
}

}  // namespace

void FieldBinding::fill(const std::function<QVariant(const QString&)>& valueOf) const {
    for (const Field& f : fields_) {
        const QVariant value = valueOf(f.column);
        // Dates and check boxes are handled before the text is formed, so a FieldFormat has no
        // effect on how they are filled. For a date text only the first ten characters count:
        // "2024-03-05 14:20:00" is read as "2024-03-05".
        if (auto* d = qobject_cast<QDateEdit*>(f.box)) {
            // Stored dates are ISO text with the time ("yyyy-MM-dd HH:mm:ss") or date values.
            d->setDate(value.typeId() == QMetaType::QString
                           ? QDate::fromString(value.toString().left(10), Qt::ISODate)
                           : value.toDate());
            continue;
        }
        if (auto* c = qobject_cast<QCheckBox*>(f.box)) {
            // Ignoring case lets a real boolean tick the box as well, since QVariant turns it into
            // "true". Other texts, such as "1", leave it unticked.
            c->setChecked(value.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
            continue;
        }
        const QString text = shown(value, f.format);
        if (auto* e = qobject_cast<QLineEdit*>(f.box))
            e->setText(text);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(f.box))
            m->setPlainText(text);
        else if (auto* c = qobject_cast<QComboBox*>(f.box))
            showComboText(c, text);
        else if (auto* l = qobject_cast<QLabel*>(f.box))
            l->setText(text);
    }
}

// The text is set first, with its signal, and the entry is moved to match afterwards. With "LUNAS"
// as item 0, the text "LUNAS" selects item 0, while "LUN" or "lunas" matches nothing and selects
// -1.
void showComboText(QComboBox* box, const QString& text) {
    box->setEditText(text);
    // An empty text skips the search, which could otherwise find an empty item.
    const int item = text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (box->currentIndex() == item)
        return;
    // Moving the entry to none empties the edit text: it is put back, quietly, as it was.
    const QSignalBlocker quiet(box);
    // Listeners on the box hear nothing of this move, not even a change of the current index; they
    // have only the signal of the first setEditText() to go by.
    box->setCurrentIndex(item);
    box->setEditText(text);
}

void FieldBinding::fill(const QVariantMap& values) const {
    fill([&values](const QString& column) { return values.value(column); });
}

void FieldBinding::fill(const Row& row) const {
    // A column the row lacks becomes a null value, just as a missing key does in the map version,
    // so both reach the boxes as empty text.
    fill([&row](const QString& column) { return row.has(column) ? QVariant(row.text(column)) : QVariant(); });
}

// Reads what the boxes hold now, not what they were filled with: a box that showed "Andi" as
// "ANDI" gives "ANDI" back. An unticked check box gives an empty text, which fill() shows as
// unticked again. When a column is bound twice, the later box's value replaces the earlier one.
QVariantMap FieldBinding::values() const {
    QVariantMap out;
    for (const Field& f : fields_) {
        QVariant value;
        if (auto* d = qobject_cast<QDateEdit*>(f.box))
            value = d->date();
        else if (auto* c = qobject_cast<QCheckBox*>(f.box))
            value = c->isChecked() ? QStringLiteral("True") : QString();
        else if (auto* e = qobject_cast<QLineEdit*>(f.box))
            value = e->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(f.box))
            value = m->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(f.box))
            value = c->currentText();
        else if (auto* l = qobject_cast<QLabel*>(f.box))
            value = l->text();
        // The conversion comes last, on the text of whichever box was read, so the map holds a
        // number here and not the typed text.
        if (f.format == FieldFormat::Number)
            value = leadingNumber(value.toString());
        out.insert(f.column, value);
    }
    return out;
}

// The columns stand in binding order, unlike the keys of values(), which QVariantMap sorts.
QStringList FieldBinding::columns() const {
    QStringList out;
    for (const Field& f : fields_)
        out << f.column;
    return out;
}

FieldBinding::Overlong FieldBinding::overlong(const QString& table) const {
    const QVariantMap typed = values();
    for (const Field& f : fields_) {
        if (f.format == FieldFormat::Number)
            continue;
        const QVariant value = typed.value(f.column);
        // The type check leaves out dates, which values() returns as QDate. Number fields were
        // passed over above because their value is no longer text.
        if (value.typeId() == QMetaType::QString && !fitsColumn(table, f.column, value.toString()))
            return {f.box, tooLongText(f.caption)};
    }
    return {};
}

// For a column bound twice this gives the first box, whereas values() keeps the last one's value.
// The result is null for a column that was not bound.
QWidget* FieldBinding::box(const QString& column) const {
    for (const Field& f : fields_)
        if (f.column == column)
            return f.box;
    return nullptr;
}

}  // namespace tk
