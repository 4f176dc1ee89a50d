#include "print/forms/printtarget.h"

#include "io/userfiles.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QUuid>

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>

namespace tk {

// ---------------------------------------------------------------------------------------------
// The surface over QPrinter

namespace {

constexpr int kTwipsPerInch = 1440;

PrintTarget::Spooler& spooler() {
    static PrintTarget::Spooler s;
    return s;
}

// What became of the printouts that went to a PDF instead of paper, by the PDF's path: the print
// system's refusal of the job, and why the PDF could not be saved.
struct PdfOutcome {
    QString refusal;
    QString unsaved;
};
QMutex outcomesLock;
QHash<QString, PdfOutcome>& outcomes() {
    static QHash<QString, PdfOutcome> o;
    return o;
}

void forgetOutcome(const QString& path) {
    QMutexLocker lock(&outcomesLock);
    outcomes().remove(path);
}

void keepOutcome(const QString& path, const PdfOutcome& outcome) {
    QMutexLocker lock(&outcomesLock);
    outcomes().insert(path, outcome);
}

PdfOutcome outcomeOf(const QString& path) {
    QMutexLocker lock(&outcomesLock);
    return outcomes().value(path);
}

// Whether the file holds a whole PDF: its header, and the end-of-file mark that is written last.
bool isWholePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || file.read(5) != "%PDF-")
        return false;
    const qint64 tail = std::min<qint64>(file.size(), 1024);
    return file.seek(file.size() - tail) && file.read(tail).contains("%%EOF");
}

// Why the PDF at `path` was not written whole, as the file system gives it.
QString pdfFailure(const QString& path) {
    const QString reason = writeRefusal(QFileInfo(path).absolutePath());
    return reason.isEmpty() ? QStringLiteral("file tidak tertulis lengkap") : reason;
}

// Why the temporary folder `folder`, where the pages of a job are drawn before the print system takes
// them, took no more of them, in the operator's words: its disk full (or the quota used up), with the
// system's reason. Looked at while what the job wrote still takes its room; empty when the folder
// takes a write (the cause is another).
QString spoolFolderFull(const QString& folder) {
    int error = 0;
    const QString reason = writeRefusal(folder, 64 * 1024, &error);
    if (error != ENOSPC && error != EDQUOT)
        return QString();
    return QStringLiteral("folder sementara program %1 penuh, halaman cetak tidak dapat disiapkan untuk printer dan "
                          "tidak ada yang tercetak; kosongkan ruang disk lalu cetak lagi (%2)")
        .arg(folder, reason);
}

// Writes the contents of `from` into the existing file `to` (which keeps its mode); false on failure.
bool copyInto(const QString& from, const QString& to) {
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = in.readAll();
    return out.write(bytes) == bytes.size() && out.flush();
}

// Hands the job to CUPS, as Qt's own print engine does with the file it writes, but reads the answer.
QString cupsSpool(const PrintTarget::Job& job) {
    cups_option_t* options = nullptr;
    int count = 0;
    const QByteArray media = job.media.toUtf8();
    if (!media.isEmpty())
        count = cupsAddOption("media", media.constData(), count, &options);
    const int id = cupsPrintFile(job.printer.toLocal8Bit().constData(), QFile::encodeName(job.file).constData(),
                                 job.title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (id > 0)
        return QString();
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    return reason.isEmpty() ? QStringLiteral("pekerjaan cetak tidak diterima") : reason;
}

class PrinterSurface : public PrintSurface {
public:
    // With an empty `destination`, a PDF printer writes to a new file in the documents folder,
    // named when the document begins (an empty document leaves no file behind).
    // With a `queue`, the pages go to an owner-only spool file that is handed to that queue of the
    // print system when the document ends.
    PrinterSurface(std::unique_ptr<QPrinter> printer, QString destination, QString title, QString queue = QString())
        : printer_(std::move(printer)), destination_(std::move(destination)), title_(std::move(title)),
          queue_(std::move(queue)) {}
    ~PrinterSurface() override {
        if (!spool_.isEmpty())
            QFile::remove(spool_);
    }

    bool begin() override {
        if (!queue_.isEmpty()) {
            spool_ = QDir(QDir::tempPath())
                         .filePath(QStringLiteral("tirtakas-cetak-%1.pdf").arg(QUuid::createUuid().toString(QUuid::Id128)));
            if (!createOwnerOnlyFile(spool_)) {
                failure_ = spoolFolderFull(QFileInfo(spool_).absolutePath());
                spool_.clear();
                return false;
            }
            printer_->setOutputFileName(spool_);
        } else if (printer_->outputFormat() == QPrinter::PdfFormat) {
            toFile_ = true;
            reserved_ = destination_.isEmpty();
            if (reserved_)
                destination_ = PrintTarget::fallbackPdfPath(title_);
            forgetOutcome(destination_);
            printer_->setOutputFileName(destination_);
            const QFileInfo info(printer_->outputFileName());
            if (info.fileName().isEmpty() || !QDir().mkpath(info.absolutePath()))
                return unsaved(QString(), reserved_);
        }
        if (!printer_->isValid() || !painter_.begin(printer_.get())) {
            // Only the empty file reserved for the printout goes; a file the caller named stays.
            return toFile_ ? unsaved(QString(), reserved_) : false;
        }
        const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
        pageHeight_ = page.height() > 0 ? page.height() : 1.0;
        return true;
    }

    void requestA4Paper(PaperOrientation orientation) override {
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(orientation == PaperOrientation::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    }

    double columns(const QString& text, const QFont& font) override {
        const QFontMetricsF fm(font, printer_.get());
        return fm.horizontalAdvance(text) / average(font, fm);
    }

    double columnWidth(const QFont& font) override { return average(font, QFontMetricsF(font, printer_.get())); }

    double lineShare(const QFont& font) override {
        const QFontMetricsF fm(font, printer_.get());
        return std::clamp(fm.lineSpacing() / pageHeight_, 1e-6, 1.0);
    }

    void draw(double column, double lineTop, const QString& text, const QFont& font, const QColor& colour) override {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QFontMetricsF fm(font, printer_.get());
        painter_.drawText(QPointF((column - 1.0) * average(font, fm), lineTop * pageHeight_ + fm.ascent()), text);
    }

    bool drawPicture(const QRectF& twips, const QImage& image) override {
        if (!painter_.isActive() || image.isNull())
            return false;
        // Every pixel of the picture becomes a sharp cell of the page (bars keep their edges).
        const double dots = printer_->resolution() / double(kTwipsPerInch);
        painter_.save();
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.drawImage(QRectF(twips.left() * dots, twips.top() * dots, twips.width() * dots, twips.height() * dots),
                           image);
        painter_.restore();
        return true;
    }

    QSizeF printableTwips() const override {
        const QRectF inches = printer_->pageLayout().paintRect(QPageLayout::Inch);
        return inches.size() * kTwipsPerInch;
    }

    double lineWidth() const override {
        return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
    }

    void newPage() override { printer_->newPage(); }

    bool end() override {
        if (!painter_.isActive())
            return false;
        const bool ended = painter_.end();
        if (queue_.isEmpty()) {
            if (ended && isWholePdf(destination_))
                return true;
            return unsaved(QString(), true);  // not the printout: what was left goes
        }
        // A spool file that the temporary folder could not hold whole is no job to hand on.
        if (!ended || !isWholePdf(spool_)) {
            failure_ = spoolFolderFull(QFileInfo(spool_).absolutePath());
            return false;
        }
        const PrintTarget::Job job{queue_, spool_, title_, printer_->pageLayout().pageSize().key()};
        const QString refusal = spooler() ? spooler()(job) : cupsSpool(job);
        if (refusal.isEmpty()) {
            QFile::remove(spool_);  // on paper: the print system keeps its own copy of the job
            spool_.clear();
            return true;
        }
        // Refused: the printout is kept as a PDF in the documents folder, which the clerk is told of.
        destination_ = PrintTarget::fallbackPdfPath(title_);
        const bool kept = copyInto(spool_, destination_) && isWholePdf(destination_);
        QFile::remove(spool_);
        spool_.clear();
        if (!kept)
            return unsaved(refusal, true);
        keepOutcome(destination_, {refusal, QString()});
        return true;
    }

    QString destination() const override { return destination_; }
    QString failure() const override { return failure_; }

private:
    // The PDF at destination() could not be saved: why is kept for the clerk (saveFailureOf), with the
    // print system's refusal of the job, if any; the file goes when `remove`. Always false.
    bool unsaved(const QString& refusal, bool remove) {
        const QString reason = pdfFailure(destination_);
        if (remove)
            QFile::remove(destination_);
        keepOutcome(destination_, {refusal, reason});
        return false;
    }

    // The character width that the printouts count their columns in: the font's average. A face
    // that stands in for a narrow Windows face (Liberation Sans for "Microsoft Sans Serif") counts
    // in the average of that face's own font file, the letters and the blank weighted by their
    // frequency in text: the stand-in's own average is taken over all its glyphs, nearly a third
    // wider, and the far columns of the full-page layouts would fall beyond the paper.
    static double average(const QFont& font, const QFontMetricsF& fm) {
        double w = fm.averageCharWidth();
        if (!QFont::substitutes(font.family()).isEmpty()) {
            static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                                 56, 56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2};
            double sum = 166 * fm.horizontalAdvance(QLatin1Char(' '));
            for (int i = 0; i < 26; ++i)
                sum += kWeights[i] * fm.horizontalAdvance(QLatin1Char(char('a' + i)));
            w = sum / 1000.0;
        }
        return w > 0 ? w : 1.0;
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString destination_;
    QString title_;
    QString queue_;
    QString spool_;
    QString failure_;
    bool toFile_ = false;    // the printout goes to the PDF at destination_
    bool reserved_ = false;  // destination_ is the file reserved for it in the documents folder
    double pageHeight_ = 1.0;
};

PrintTarget::Factory& factory() {
    static PrintTarget::Factory f;
    return f;
}

// A document title as a file name: letters, digits, blanks, "-" and "_" kept, anything else "_".
QString fileNamePart(const QString& title) {
    QString name;
    for (const QChar c : title.trimmed())
        name += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
                    ? c
                    : QLatin1Char('_');
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Cetak") : name.left(80);
}

// A PDF printer for a printout named `title`.
std::unique_ptr<QPrinter> pdfPrinter(const QString& title) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("TIRTAKAS"));
    return printer;
}

}  // namespace

std::unique_ptr<PrintSurface> makePrinterSurface(PrintTarget::Kind kind, const QString& title, const QString& path) {
    if (kind == PrintTarget::SystemPrinter) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().first();
        if (!info.isNull()) {
            // The printer's own paper (a receipt printer keeps its roll) and resolution; the job
            // itself goes through the queue.
            QPrinter printer(info, QPrinter::HighResolution);
            if (const QPageSize own = info.defaultPageSize(); own.isValid())
                printer.setPageSize(own);
            return makeQueueSurface(info.printerName(), printer.pageLayout(), printer.resolution(), title);
        }
    }
    return std::make_unique<PrinterSurface>(pdfPrinter(title), kind == PrintTarget::PdfFile ? path : QString(), title);
}

std::unique_ptr<PrintSurface> makeQueueSurface(const QString& printer, const QPageLayout& layout, int resolution,
                                               const QString& title) {
    auto pdf = pdfPrinter(title);
    pdf->setPageLayout(layout);
    if (resolution > 0)
        pdf->setResolution(resolution);
    return std::make_unique<PrinterSurface>(std::move(pdf), QString(), title, printer);
}

std::unique_ptr<ColumnPrinter> PrintTarget::open(Kind kind, const QString& title, const QString& path) {
    auto surface = factory() ? factory()(kind, title, path) : makePrinterSurface(kind, title, path);
    return std::make_unique<ColumnPrinter>(std::move(surface));
}

void PrintTarget::setFactory(Factory f) { factory() = std::move(f); }

void PrintTarget::setSpooler(Spooler s) { spooler() = std::move(s); }

QString PrintTarget::refusalOf(const QString& path) { return outcomeOf(path).refusal; }

QString PrintTarget::saveFailureOf(const QString& path) { return outcomeOf(path).unsaved; }

QString PrintTarget::fallbackPdfPath(const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    const QString stem = fileNamePart(title) + QLatin1Char(' ') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1 (%2)").arg(stem).arg(n);
        const QString candidate = QDir(folder).filePath(name + QStringLiteral(".pdf"));
        // Reserve the name, so that a second printout at the same moment takes the next one; the
        // printout (names and amounts of customers) is readable by its owner only.
        if (createOwnerOnlyFile(candidate)) {
            forgetOutcome(candidate);  // of an earlier printout of this name, gone since
            return candidate;
        }
        const QFileInfo taken(candidate);
        if ((!taken.exists() && !taken.isSymLink()) || n >= 1000)
            return candidate;
    }
}

}  // namespace tk
