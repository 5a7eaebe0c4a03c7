#pragma once

// The report's preview window, its printing and its export to a PDF file.

#include "locale/language_texts.h"
#include "summary/report_layout.h"

#include <QString>

#include <memory>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace skarvion {

// Shows the pages in a modal print preview of `printer` (zoom, page setup,
// print to any printer or to a PDF file). The pages are painted again
// whenever the preview's printer changes.
void ShowReportPreview(QWidget* parent, QPrinter& printer, const ReportPages& pages,
                       const QString& title);

// The printer the report goes to, kept for the session: its page set up once
// serves the preview and the printing after it. It starts on A4 portrait
// without margins; a printer that cannot print to the paper's edge keeps its
// own, and the report is scaled into what is left.
class ReportPrinter {
  public:
    ReportPrinter();
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // Made on first use, so a window that never prints never asks the
    // print system for its printers.
    QPrinter& printer();

    void preview(QWidget* parent, const ReportPages& pages, const QString& title);

    // The print dialog, then the report on the printer chosen there. False
    // when the user cancelled or the report could not be printed (shown in
    // an error box).
    bool print(QWidget* parent, const ReportPages& pages, const QString& title);

    // The page setup, guarded as in the preview. True when a layout was taken.
    bool setUpPage(QWidget* parent);

  private:
    std::unique_ptr<QPrinter> printer_;
};

// Replaces the page setup of a preview of `printer` by one that works on a
// scratch printer of the same kind and hands the chosen layout over only
// when it leaves room for the report (at least 50 mm each way inside the
// margins); a layout without room keeps the one before.
void GuardReportPageSetup(QPrintPreviewDialog& dialog, QPrinter& printer);

// Asks for a PDF file name, starting from `suggestedPath`, and writes the
// report there; a failure is shown in an error box in the language of
// `texts`. The path written, or empty when the user cancelled or the file
// could not be written.
QString ExportReportPdf(QWidget* parent, const ReportPages& pages, const QString& title,
                        const QString& suggestedPath, const LanguageTexts& texts);

} // namespace skarvion
