/*
 * Runs a report window from its row in the report frame table. The constructor looks the row up by
 * the window's name and builds the buttons from it; loading and activation then carry out the
 * row's fillers and steps. A filler renews a box and raises its change event, which asks for a
 * list fill; loadFilters() and onActivate() hold those requests back and merge them, so that
 * several fillers cost one read.
 */
#include "reports/forms/reportwindow.h"

#include "db/db.h"
#include "reports/chosenparty.h"
#include "ui/formbuilder.h"
#include "ui/printnotice.h"
#include "ui/textcolour.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/rights.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace tk {

namespace {

const QColor kTitleBlue(0, 0, 0xC0);

// Work on the main connection whose failure the frame leaves unreported: a box that cannot be
// filled offers "SEMUA" alone, and the list's own read tells of a lost connection.
template <class Work>
bool quietly(Work work) {
    // Reconnecting sits inside the try as well, so a dropped connection that cannot be restored
    // also gives false; an exception other than Failure still reaches the caller.
    try {
        Db::main().reconnectIfDropped();
        work(Db::main());
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// The base class needs the number before frame_ exists, so the row is looked up here on its own;
// no row and a row without a period both give 0.
int daysBackOf(const QString& window) {
    const reports::ReportFrameCase* row = reports::reportFrameCase(window);
    return row && row->periodDaysBack ? *row->periodDaysBack : 0;
}

}  // namespace

void showChosenParty(QWidget* form, const QString& table, const QString& boxText, QLabel* kode, QLabel* nama,
                     QLabel* alamat, QLabel* telpon) {
    // Prepared before the read: when that fails, the code label shows the box's text and the
    // previous party's name, address and telephone are blanked.
    reports::ChosenParty c{boxText, QString(), QString(), QString()};
    withDb(form, [&](Db& db) { c = reports::chosenParty(db, table, boxText); });
    kode->setText(c.kode);
    nama->setText(c.nama);
    alamat->setText(c.alamat);
    telpon->setText(c.telpon);
}

namespace {

// Refills the form's list when a watched date picker, or the text box inside it, is clicked.
class DateClickRefill : public QObject {
public:
    explicit DateClickRefill(FilteredListForm* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            form_->IsiLV1();
        return QObject::eventFilter(watched, event);
    }

private:
    FilteredListForm* form_;
};

}  // namespace

void refillOnDateClick(FilteredListForm* form) {
    auto* filter = new DateClickRefill(form);
    for (QDateEdit* picker : {form->TxtTanggal1, form->TxtTanggal2}) {
        picker->installEventFilter(filter);
        // A click on the date text goes to the picker's inner line edit, which a filter on the
        // picker alone would not see; children made after this call are not watched.
        for (QWidget* inner : picker->findChildren<QWidget*>())
            inner->installEventFilter(filter);
    }
}

ReportWindow::ReportWindow(const QString& window, const QString& title)
    : FilteredListForm(title, daysBackOf(window)) {
    setObjectName(window);
    if (const reports::ReportFrameCase* row = reports::reportFrameCase(window))
        frame_ = *row;
    else
        frame_.window = window;

    TxtHeader = Label7;
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    TxtHeader->move(twips(120), 0);
    setTextColour(TxtHeader, kTitleBlue);

    CmdRefresh->hide();
    TxtCari->hide();
    if (!frame_.periodDaysBack)
        setWithoutPeriod();

    // The bottom row: the frame's buttons (CmdCetak is the list form's own), the window's own widgets
    // are only moved.
    for (const reports::BottomItem& item : frame_.bottomRow) {
        if (item.caption.isEmpty())
            continue;
        QPushButton* button = item.name == QLatin1String("CmdCetak")
                                  ? CmdCetak
                                  : builder().button(item.name, item.caption, {double(item.left), 1920, double(item.width), 375});
        button->setText(item.caption);
        button->setFont(fontPt(QStringLiteral("Tahoma"), 9));
        placeTwips(button, item.left, 1920, item.width, 375);
        bottomButtons_.insert(item.name, button);
    }
    placeTwips(CmdKeluar, 6960, 1920, 1095, 375);
    // Filling is left to loadFilters() and onActivate() here; fills by the base would read the
    // list again.
    setFillAtLoad(false);
    setRefillOnActivate(false);
}

QComboBox* ReportWindow::addReportBox(const QString& name, const Place& place) {
    QComboBox* box = addFilterBox(name, place, {});
    box->setFont(fontPt(kSansSerif, 9.75));
    connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    return box;
}

HeaderLines ReportWindow::reportHeader() const {
    HeaderLines header;
    quietly([&](Db& db) { header = HeaderLines::read(db); });
    return header;
}

void ReportWindow::printReport(const QString& documentTitle, const std::function<bool(ColumnPrinter&)>& print) {
    printOn(this, documentTitle, print);
}

void ReportWindow::placePeriod(double top) {
    placePeriodFrame(top);
    placeTwips(Label1, 120, 240, 1605, 240);
}

void ReportWindow::TampilkanKATEGORI() { runFiller(QStringLiteral("TampilkanKATEGORI")); }
void ReportWindow::TampilkanSuplier() { runFiller(QStringLiteral("TampilkanSuplier")); }
void ReportWindow::IsiKategori() { runFiller(QStringLiteral("IsiKategori")); }
void ReportWindow::TampilkanUserName() { runFiller(QStringLiteral("TampilkanUserName")); }

void ReportWindow::runFiller(const QString& procedure) {
    const reports::FilterFiller* filler = reports::filterFiller(frame_, procedure);
    if (!filler)
        return;
    auto* box = findChild<QComboBox*>(filler->box);
    if (!box)
        return;
    // Replaced only when the read succeeds, so a failure leaves the one entry.
    QStringList items{QStringLiteral("SEMUA")};
    quietly([&](Db& db) { items = reports::filterBoxItems(db, filler->table, filler->column); });
    {
        // Clearing, adding and setting the text would raise signals of their own and could ask for
        // several fills. Signals blocked here are lost, not queued, so the change event is emitted
        // by hand once the blocker is gone.
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(items);
        showComboText(box, filler->textAfter);
    }
    // Setting the text counts as typing it: the box's change event runs once.
    emit box->editTextChanged(box->currentText());
}

void ReportWindow::onLoad() {
    if (frame_.firstColour)
        Theme::setBackgroundColor(this, *frame_.firstColour);
    FilteredListForm::onLoad();  // Header, the ribbon's colour, the connection, the period, loadFilters()
}

// The fillers' change events ask for fills; when the activation that follows the loading fills the
// list anyway, they are left to it, so the opening reads the list once.
void ReportWindow::loadFilters() {
    const bool asked = withFillsHeld([this] {
        for (const QString& procedure : frame_.fillersAtLoad)
            runFiller(procedure);
    });
    const bool activationFills = std::any_of(frame_.activation.begin(), frame_.activation.end(), [](const auto& a) {
        return a.step == reports::ActivationStep::Fill;
    });
    // Example: a row with two fillers and no Fill step reads the list once here, after both boxes
    // are filled; with a Fill step the read is left to the activation.
    if (asked && !activationFills)
        IsiLV1();
}

void ReportWindow::onActivate() {
    FilteredListForm::onActivate();
    // A filler's fill waits for the row's next fill, which replaces it before anything is painted.
    bool asked = false;
    for (const reports::ActivationAction& action : frame_.activation) {
        switch (action.step) {
        case reports::ActivationStep::Fill:
            IsiLV1();
            asked = false;
            break;
        case reports::ActivationStep::History:
            // A history row that cannot be written does not stop the opening: its failure is
            // dropped and the next step runs.
            quietly([](Db& db) { reports::recordStockLimitOpening(db, QDateTime::currentDateTime(), OperatorAktif); });
            break;
        case reports::ActivationStep::Filler:
            // The filler stands left of || so that it runs even when asked is already true. With
            // the steps Filler, Filler, Fill the requests are cleared by the fill and the list is
            // read once; with Fill, Filler a second read follows the loop.
            asked = withFillsHeld([&] { runFiller(action.procedure); }) || asked;
            break;
        }
    }
    if (asked)
        IsiLV1();
}

void ReportWindow::layoutForm(int W, int H) {
    const int width = W - 500;
    const int height = H - frame_.listHeightMargin;
    // Each size is tested on its own: with W = 400 the width would be -100, so the list keeps its
    // width and still takes the new height.
    LV1->setGeometry(twips(120), twips(frame_.listTop), width >= 0 ? twips(width) : LV1->width(),
                     height >= 0 ? twips(height) : LV1->height());
    placeTwips(CmdKeluar, W - 1600, H - 1000, 1095, 375);
    for (const reports::BottomItem& item : frame_.bottomRow)
        if (auto* w = findChild<QWidget*>(item.name, Qt::FindDirectChildrenOnly))
            w->move(w->x(), twips(H - 1000));
}

void ReportWindow::paintEvent(QPaintEvent* event) {
    FilteredListForm::paintEvent(event);
    QPainter painter(this);
    // Drawn after the base's painting and so on top of it; child widgets are painted later and
    // stay above the picture.
    painter.drawPixmap(0, 0, Theme::instance().ribbonBackground());
}

}  // namespace tk
