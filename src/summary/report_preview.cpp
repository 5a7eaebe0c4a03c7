#include "summary/report_preview.h"

#include "locale/failure_message.h"
#include "summary/report_painter.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace skarvion {

namespace {

// The smallest area, in millimetres each way, a page layout must leave for
// the report: a custom paper of 0 × 0 or margins wider than the paper would
// otherwise give blank pages.
constexpr double SmallestPaintArea = 50;

QAction* previewAction(const QPrintPreviewDialog& dialog, const char* text) {
    const QString name = QCoreApplication::translate("QPrintPreviewDialog", text);
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == name) return action;
    return nullptr;
}

bool leavesRoomForTheReport(const QPageLayout& layout) {
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    return layout.isValid() && area.width() >= SmallestPaintArea &&
           area.height() >= SmallestPaintArea;
}

// The page setup run on a scratch printer of the same kind: the printer only
// takes the chosen layout when it leaves room for the report, and a new
// dialog is made each time rather than one kept across printer changes made
// in a print dialog. True when the layout was taken.
bool runGuardedPageSetup(QWidget* parent, QPrinter& printer) {
    QPrinter scratch(QPrinter::HighResolution);
    scratch.setOutputFormat(printer.outputFormat());
    if (printer.outputFormat() == QPrinter::NativeFormat)
        scratch.setPrinterName(printer.printerName());
    scratch.setFullPage(printer.fullPage());
    scratch.setPageLayout(printer.pageLayout());
    QPageSetupDialog setup(&scratch, parent);
    if (setup.exec() != QDialog::Accepted || !leavesRoomForTheReport(scratch.pageLayout()))
        return false;
    printer.setPageLayout(scratch.pageLayout());
    return true;
}

// The page setup of the preview: a layout taken also turns the preview.
void runPageSetup(QPrintPreviewDialog& dialog, QPrinter& printer, QPrintPreviewWidget& preview) {
    if (!runGuardedPageSetup(&dialog, printer)) return;
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    if (QAction* orientation = previewAction(dialog, landscape ? "Landscape" : "Portrait"))
        orientation->setChecked(true);
    if (landscape)
        preview.setLandscapeOrientation();
    else
        preview.setPortraitOrientation();
    preview.updatePreview();
}

} // namespace

void GuardReportPageSetup(QPrintPreviewDialog& dialog, QPrinter& printer) {
    QAction* pageSetup = previewAction(dialog, "Page setup");
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    if (!pageSetup || !preview) return;
    QObject::disconnect(pageSetup, &QAction::triggered, &dialog, nullptr);
    QObject::connect(pageSetup, &QAction::triggered, &dialog,
                     [&dialog, &printer, preview] { runPageSetup(dialog, printer, *preview); });
}

void ShowReportPreview(QWidget* parent, QPrinter& printer, const ReportPages& pages,
                       const QString& title) {
    printer.setDocName(title);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [pages](QPrinter* target) { PaintReport(*target, pages); });
    GuardReportPageSetup(dialog, printer);
    dialog.exec();
}

ReportPrinter::ReportPrinter() = default;

ReportPrinter::~ReportPrinter() = default;

QPrinter& ReportPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    return *printer_;
}

void ReportPrinter::preview(QWidget* parent, const ReportPages& pages, const QString& title) {
    ShowReportPreview(parent, printer(), pages, title);
}

bool ReportPrinter::print(QWidget* parent, const ReportPages& pages, const QString& title) {
    QPrinter& target = printer();
    target.setDocName(title);
    QPrintDialog dialog(&target, parent);
    dialog.setObjectName(QStringLiteral("ReportPrintDialog"));
    // The report has two pages and is printed whole.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (PaintReport(target, pages)) return true;
    const QString where =
        target.outputFileName().isEmpty() ? target.printerName() : target.outputFileName();
    QMessageBox::critical(parent, title, where + ": the report could not be printed");
    return false;
}

bool ReportPrinter::setUpPage(QWidget* parent) {
    return runGuardedPageSetup(parent, printer());
}

QString ExportReportPdf(QWidget* parent, const ReportPages& pages, const QString& title,
                        const QString& suggestedPath, const LanguageTexts& texts) {
    QFileDialog dialog(parent, title, suggestedPath, QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ReportPdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf")); // before the overwrite question
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    if (const Status written = WriteReportPdf(path, pages, title); !written.ok()) {
        QMessageBox::critical(parent, title, FailureMessage(written.failure(), texts));
        return {};
    }
    return path;
}

} // namespace skarvion
