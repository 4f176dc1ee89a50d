#pragma once
// The base of the transaction lists and reports: a list form whose rows are read for a date range
// (`TxtTanggal1` to `TxtTanggal2`, shown as text in `TxtTgl1` and `TxtTgl2` for the printout), "SEMUA"
// filter boxes and the search box, with `CmdRefresh`, `CmdCetak` and, where the list has one, a total.
//
// The rows come from a list source that reads typed rows for the filter:
//
//     auto* bills = setSource(std::make_unique<TypedListSource<BillListRow>>(
//         [](Db& db, const ListFilter& f) { return ListPage<BillListRow>{billList(db, filterOf(f)), {}}; }));
//     TxtStatus = addFilterBox("TxtStatus", {3480, 720, 1575, 360}, {"LUNAS", "BELUM LUNAS"});
//
// What the base does:
//  - Loading: the start date `daysBack` days before today, the end date today, the dates as text, the
//    connection, then loadFilters() (the subclass fills its filter boxes) and the first fill (unless
//    setFillAtLoad(false)). A list without a period (setWithoutPeriod) hides the dates.
//  - `IsiLV1` reads the rows for the dates, the filter boxes and no keyword; `LakukanPencarian` for
//    the search box's keyword ("Cari..." searches nothing). A read that fails shows its error and
//    leaves the list empty. Every change of a date or a filter box, and Refresh, fills again.
//  - The total label, when the form has one, shows the source's total after every fill.
//  - Cetak runs CetakLAPORAN(), which the subclass gives.
//  - Delete is the list forms' delete flow (ListForm), with the texts the subclass gives.
#include "db/listquery.h"
#include "ui/formbuilder.h"
#include "ui/listform.h"

#include <QDate>
#include <QHash>
#include <QVector>

#include <concepts>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QFrame;

namespace tk {

// What a list source gives the form; it keeps the rows it read.
class FilteredListSource {
public:
    virtual ~FilteredListSource() = default;
    // Reads the rows for the filter; throws DbError.
    virtual void read(Db& db, const ListFilter& filter) = 0;
    virtual void clear() = 0;
    // The rows read, and the list cells of one of them from column 1 (the list numbers the rows itself).
    virtual qsizetype count() const = 0;
    virtual QStringList cells(qsizetype row) const = 0;
    // The total as its label shows it.
    virtual QString total() const = 0;
    // The running number of every row, when the rows carry their own (a list that passes over rows
    // of its read and numbers the others by where they stood); empty: numbered 1, 2, 3.
    virtual QVector<int> numbers() const { return {}; }
    virtual void removeAt(int row) = 0;
};

// The rows of one read and their total.
template <class R>
struct ListPage {
    QVector<R> rows;
    QString total;
};

// A source of rows of type R, which gives its cells through R::cells(number).
template <class R>
class TypedListSource : public FilteredListSource {
public:
    using Reader = std::function<ListPage<R>(Db&, const ListFilter&)>;
    // `emptyTotal`: the total shown while no row is read (before the first read, or after a failed one).
    explicit TypedListSource(Reader read, QString emptyTotal = QString())
        : read_(std::move(read)), emptyTotal_(std::move(emptyTotal)) {
        clear();
    }

    const QVector<R>& rows() const { return page_.rows; }

    void read(Db& db, const ListFilter& filter) override { page_ = read_(db, filter); }
    void clear() override { page_ = ListPage<R>{{}, emptyTotal_}; }
    qsizetype count() const override { return page_.rows.size(); }
    QStringList cells(qsizetype row) const override {
        QStringList cells = page_.rows.at(row).cells(0);
        cells.removeFirst();  // the list numbers the rows itself
        return cells;
    }
    QString total() const override { return page_.total; }
    // Rows with an int `readPosition` (their place among the rows read) are listed under it.
    QVector<int> numbers() const override {
        QVector<int> out;
        if constexpr (requires(const R& r) { { r.readPosition } -> std::convertible_to<const int&>; }) {
            out.reserve(page_.rows.size());
            for (const R& r : page_.rows)
                out.append(r.readPosition);
        }
        return out;
    }
    void removeAt(int row) override {
        if (row >= 0 && row < page_.rows.size())
            page_.rows.remove(row);
    }

private:
    Reader read_;
    QString emptyTotal_;
    ListPage<R> page_;
};

class FilteredListForm : public ListForm {
    Q_OBJECT

public:
    QFrame* Frame1;
    QLabel* Label1;
    QDateEdit* TxtTanggal1;
    QLabel* Label2;
    QDateEdit* TxtTanggal2;
    QLineEdit* TxtTgl1;  // the two dates as text, for the printout
    QLineEdit* TxtTgl2;
    QPushButton* CmdRefresh;
    QPushButton* CmdCetak;
    QLabel* TxtTotal = nullptr;  // the total, on the lists that have one

    void IsiLV1() override;
    void LakukanPencarian() override;
    virtual void CetakLAPORAN() {}
    void ukuranDanTataLetak();  // places the controls that move with the window
    // The date frame as the reports place it: at 120 and `top`, "MULAI TANGGAL" and "S/D TANGGAL" beside
    // their pickers, the dates as text under them. `datesOverPickers`: the dates in long form lie over
    // the pickers' text instead, the drop-down buttons uncovered; a click on them goes to the picker.
    void placePeriodFrame(double top, bool datesOverPickers = false);

    // The filter as the controls stand, with the keyword.
    ListFilter filter(const QString& keyword = QString(), bool searched = false) const;

protected:
    // `daysBack`: the start date at loading, that many days before today.
    FilteredListForm(const QString& title, int daysBack);

    // The builder of the form's own controls, in the form's looks.
    FormBuilder builder() const { return FormBuilder(const_cast<FilteredListForm*>(this)); }
    // Sets what the list shows; the form keeps it. Returns it, for the subclass's typed access.
    template <class Source>
    Source* setSource(std::unique_ptr<Source> source) {
        Source* typed = source.get();
        source_ = std::move(source);
        return typed;
    }
    // A filter box: editable, "SEMUA" then `items` in its list, "SEMUA" in it; any change of its text
    // runs `changed` (when given), then fills the list.
    QComboBox* addFilterBox(const QString& name, const Place& place, const QStringList& items,
                            std::function<void()> changed = {});
    // Refills the list of a filter box: "SEMUA" then `items`, "SEMUA" in it, without a refill.
    static void setFilterItems(QComboBox* box, const QStringList& items);
    // The total label: after every fill it shows the source's total, sized to its text.
    void setTotalLabel(QLabel* label) { TxtTotal = label; }
    // The list fills only when the form asks for it (its own button): neither loading nor a change of
    // a date or a filter box fills it then.
    void setFillOnRequest(bool on) { fillOnRequest_ = on; }
    // Runs before the first fill at loading: the subclass fills its filter boxes.
    virtual void loadFilters() {}
    // Runs `work` with the fills that a change of a date or a filter box asks for held back; true
    // when one was asked for, which the caller then runs (or leaves to a fill that follows anyway).
    bool withFillsHeld(const std::function<void()>& work);
    // Lists that add and edit keep the list forms' row of Tambah, Edit and Hapus; the others have
    // their Hapus alone at the left.
    void keepButtonRow() { buttonRow_ = true; }
    // Whether loading ends with a fill (default yes); a form whose activation fills turns it off.
    void setFillAtLoad(bool on) { fillAtLoad_ = on; }
    // A list without a period: the date frame is hidden and loading sets no dates.
    void setWithoutPeriod();
    bool hasPeriod() const { return hasPeriod_; }

    void onLoad() override;
    void layoutForm(int widthTwips, int heightTwips) override;
    void rowRemoved(int row) override;
    // The list is filled from the source, not from rows of the base.
    Rows fetchAll(Db&) override { return {}; }
    QStringList cells(const Row&) const override { return {}; }

    // Shows a read's failure; false when it failed.
    bool read(const std::function<void(Db&)>& work);

private:
    void fill(const QString& keyword, bool searched = false);
    void datesChanged();
    void showDates();
    void changeFill();  // the fill of a changed date or filter box

    std::unique_ptr<FilteredListSource> source_;
    QList<QComboBox*> filterBoxes_;
    int daysBack_;
    bool buttonRow_ = false;
    bool fillOnRequest_ = false;
    bool fillsHeld_ = false;
    bool fillAsked_ = false;
    bool fillAtLoad_ = true;
    bool hasPeriod_ = true;
};

}  // namespace tk
