/*
 * Tests the print preview's page setup guard and the PDF export dialog by driving real Qt dialogs.
 * GuardedPageSetup builds an A4 portrait PDF printer and a QPrintPreviewDialog on it, applies
 * GuardReportPageSetup, and finds the dialog's page setup action. runPageSetup registers a handler
 * that fills in the QPageSetupDialog and presses OK, then triggers that action. The guard must
 * pass a usable paper and orientation through to the printer. It must refuse a setup that leaves
 * the report no room and keep the printer's earlier layout.
 */
#include "summary/report_preview.h"

#include "model/model_operations.h"

#include "modal_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace skarvion;
using skarvion::testing::clickOk;
using skarvion::testing::whenShown;

namespace {

// Never destroyed: run from the exit handlers, the application's clean-up
// would reach the print support's statics after they are gone.
QApplication& application() {
    static int argc = 1;
    static char name[] = "report_preview_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// Comes first among the bases so the application exists before the printer.
struct WithApplication {
    WithApplication() { application(); }
};

// A preview of an A4 portrait PDF printer with the guarded page setup.
class GuardedPageSetup : public WithApplication, public ::testing::Test {
  protected:
    void SetUp() override {
        // PDF output needs no installed printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10)));
        dialog = std::make_unique<QPrintPreviewDialog>(&printer);
        GuardReportPageSetup(*dialog, printer);
        // The action is found by its translated text, so the lookup follows the current Qt
        // translation; SetUp fails if no action matches.
        for (QAction* action : dialog->findChildren<QAction*>())
            if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Page setup"))
                pageSetup = action;
        ASSERT_NE(pageSetup, nullptr);
    }

    // Opens the page setup, lets `choose` work its controls and presses OK.
    void runPageSetup(std::function<void(QPageSetupDialog&)> choose) {
        // The handler is registered before the trigger because the page setup dialog is modal, and
        // trigger returns only once it has closed.
        whenShown<QPageSetupDialog>([choose](QPageSetupDialog& setup) {
            choose(setup);
            clickOk(setup);
        });
        pageSetup->trigger();
    }

    QPrinter printer{QPrinter::HighResolution};
    std::unique_ptr<QPrintPreviewDialog> dialog;
    QAction* pageSetup = nullptr;
};

} // namespace

TEST_F(GuardedPageSetup, AChosenPaperAndOrientationReachThePreviewedPrinter) {
#ifdef Q_OS_WIN
    // Elsewhere, the controls are found by the object names that Qt's own page setup dialog uses.
    GTEST_SKIP() << "Windows sets up the pages of its printers in its own dialog";
#endif
    runPageSetup([](QPageSetupDialog& setup) {
        auto* sizes = setup.findChild<QComboBox*>("pageSizeCombo");
        ASSERT_NE(sizes, nullptr);
        sizes->setCurrentIndex(sizes->findText(QPageSize(QPageSize::A5).name()));
        setup.findChild<QRadioButton*>("landscape")->click();
    });
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(GuardedPageSetup, APaperWithoutRoomForTheReportKeepsTheLayoutBefore) {
    const QPageLayout before = printer.pageLayout();
    runPageSetup([](QPageSetupDialog& setup) {
        auto* sizes = setup.findChild<QComboBox*>("pageSizeCombo");
        ASSERT_NE(sizes, nullptr);
        // Custom paper is picked by its translated name, or the last entry is used if that name
        // isn't found.
        sizes->setCurrentIndex(sizes->findText(QPageSetupDialog::tr("Custom")) >= 0
                                   ? sizes->findText(QPageSetupDialog::tr("Custom"))
                                   : sizes->count() - 1);
        // A 20 by 20 custom paper leaves no room for the report, so the printer must keep the
        // layout it had.
        for (const char* name : {"pageWidth", "pageHeight"})
            setup.findChild<QDoubleSpinBox*>(name)->setValue(20);
    });
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));

    // Left and right margins of 100 each, on the unchanged paper, must be refused in the same way.
    runPageSetup([](QPageSetupDialog& setup) {
        for (const char* name : {"leftMargin", "rightMargin"})
            setup.findChild<QDoubleSpinBox*>(name)->setValue(100);
    });
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
}

TEST(ReportPdfExport, WritesTheChosenFileAndAddsTheSuffix) {
    application();
    QTemporaryDir dir;
    const ConfigurationModel m = StartupModel();
    const LanguageTexts texts;
    const ReportPages pages = LayOutReport({m, texts, {}});

    whenShown<QFileDialog>([&dir](QFileDialog& files) {
        auto* name = files.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // The name is typed without a suffix, so ExportReportPdf must append .pdf.
        name->setText(dir.filePath("report"));
        QMetaObject::invokeMethod(&files, "accept");
    });
    // x.pdf is only the name the dialog offers; the returned path is the file actually written.
    EXPECT_EQ(ExportReportPdf(nullptr, pages, "t", dir.filePath("x.pdf"), texts).toStdString(),
              dir.filePath("report.pdf").toStdString());
    QFile written(dir.filePath("report.pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));

    // A cancelled dialog returns an empty path and writes nothing, not even under the offered
    // name.
    whenShown<QFileDialog>([](QFileDialog& files) { files.reject(); });
    EXPECT_EQ(ExportReportPdf(nullptr, pages, "t", dir.filePath("y.pdf"), texts), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath("y.pdf")));
}
