/*
 * Paints laid-out report pages onto a recording device and checks what reaches the paint engine.
 * It then checks the PDF that ReportPdf returns and the file that WriteReportPdf leaves on disk.
 * RecordingDevice gives Qt's painter a RecordingEngine, which keeps each drawn text line with its
 * baseline origin, width and pen colour, and each rectangle. Every record is tagged with the page
 * counter that paint advances through PaintReport's new-page callback. Tests then match the drawn
 * lines back to the ReportText boxes they came from, and each test calls application() before any
 * font is measured or painted.
 */
#include "summary/report_painter.h"

#include "file_size_limit.h"
#include "model/model_operations.h"
#include "model_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace skarvion;

namespace {

// Built on first use and kept for the whole run; argc and argv are static because QGuiApplication
// keeps referring to them.
QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "report_render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

const LanguageTexts& builtInTexts() {
    static const LanguageTexts texts;
    return texts;
}

// A paint engine that keeps what is drawn: lines of text with their place and
// colour, and frames.
class RecordingEngine : public QPaintEngine {
  public:
    struct Line {
        int page;
        QString text;
        QPointF origin; // start of the baseline
        double width;
        QColor colour;
    };
    struct Frame {
        int page;
        QRectF rect;
    };

    // Claiming every feature keeps the painter from emulating any of them, so draw calls reach
    // these overrides directly.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Index of the page being drawn; only the new-page callback in paint advances it.
    int page = 0;
    std::vector<Line> lines;
    std::vector<Frame> frames;

    // Begin and end always succeed, and state changes, pixmaps, lines, polygons and paths are
    // dropped: only text and rectangles are recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    // A line of mixed scripts comes in several items; they are joined again.
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        // The width is measured with the item's own font, so the next item can be checked for
        // starting exactly where this one ends.
        const double width = QFontMetricsF(item.font()).horizontalAdvance(item.text());
        if (!lines.empty()) {
            Line& last = lines.back();
            // A new item continues the last line when it is on the same page and baseline and
            // starts within 0.01 of that line's end. For example, a Cyrillic label followed by a
            // Latin value arrives as two items and is stored as one line.
            if (last.page == page && last.origin.y() == origin.y() &&
                std::abs(last.origin.x() + last.width - origin.x()) < 0.01) {
                last.text += item.text();
                last.width += width;
                return;
            }
        }
        // The colour is the painter's pen at the moment of drawing.
        lines.push_back({page, item.text(), origin, width, painter()->pen().color()});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            frames.push_back({page, rects[i]});
    }
    void drawLines(const QLineF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
};

// An A4 page at 96 dots per inch: one device pixel per template unit.
class RecordingDevice : public QPaintDevice {
  public:
    RecordingEngine engine;
    // 794 by 1123 pixels is 210 by 297 millimetres at 96 dpi: 210 / 25.4 × 96 ≈ 793.7 and 297 /
    // 25.4 × 96 ≈ 1122.5, rounded. Tests shrink these sizes to make a page with no room.
    int width = 794;
    int height = 1123;
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return width;
        case PdmHeight:
            return height;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a device ratio of 1, the scaled ratio is just Qt's scale factor.
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }
};

struct Painted {
    std::vector<RecordingEngine::Line> lines;
    std::vector<RecordingEngine::Frame> frames;
    int pages = 0;
};

Painted paint(const ReportPages& pages) {
    application();
    RecordingDevice device;
    // Drawing after the callback is tagged with the next page index, so two pages end at index 1
    // and give a count of 2.
    const bool ok = PaintReport(device, pages, [&device] {
        ++device.engine.page;
        return true;
    });
    EXPECT_TRUE(ok);
    return {device.engine.lines, device.engine.frames, device.engine.page + 1};
}

bool hasLine(const Painted& painted, int page, const QString& text) {
    for (const auto& line : painted.lines)
        if (line.page == page && line.text == text) return true;
    return false;
}

// A model whose texts are as long as the fields allow.
ConfigurationModel longTexts() {
    // W and M are among the widest Latin glyphs, so these texts test wrapping and shrinking at
    // their worst.
    ConfigurationModel m = skarvion::testing::FullyConfiguredModel();
    m.PrintInfo.SerialNumber = std::string(60, 'W');
    m.PrintInfo.FirmwareVersion = std::string(80, 'M');
    m.PrintInfo.SimPhoneNumber = std::string(70, '8');
    m.PrintInfo.ReportComment = std::string(255, 'W');
    m.SmsCentreNumber = std::string(32, '8');
    m.phone(1).Number = std::string(16, '8');
    return m;
}

} // namespace

TEST(ReportPainter, PaintsBothPagesWithTheirTextsAndFramedTables) {
    const ConfigurationModel m = skarvion::testing::FullyConfiguredModel();
    const Painted painted = paint(LayOutReport({m, builtInTexts(), {}}));
    EXPECT_EQ(painted.pages, 2);

    // Lines that mix scripts, such as the serial number line, come out whole only because
    // drawTextItem joins their items.
    for (const char* text : {"Настройки", "Skarvion 2050", "Для служебного пользования",
                             "Серийный номер : SN-0042", "Объект: склад", "второй этаж"})
        EXPECT_TRUE(hasLine(painted, 0, QString::fromUtf8(text))) << text;
    for (const char* text :
         {"Общие настройки устройства SKARVION 2050", "2/6", "+79001112233", "4711", "+79168999100",
          "  Вход 4", "  включен", " +79001234567", " нет", "9", " CLIP & SMS & ALARM & DATA"})
        EXPECT_TRUE(hasLine(painted, 1, QString::fromUtf8(text))) << text;

    for (const auto& line : painted.lines) {
        const bool pin = line.text == "4711";
        EXPECT_EQ(line.colour, pin ? QColor(Qt::red) : QColor(Qt::black))
            << line.text.toStdString();
    }

    int titleFrames = 0, tableFrames = 0;
    for (const auto& frame : painted.frames)
        (frame.page == 0 ? titleFrames : tableFrames)++;
    EXPECT_EQ(titleFrames, 1);
    // There is one frame per column for each head and each row. The input table has two columns
    // and the phone table three, so with four input rows and nine phone rows the count is 2 + 2·4
    // + 3 + 3·9 = 40.
    EXPECT_EQ(tableFrames, 2 + 2 * ReportInputRows + 3 + 3 * ReportPhoneRows);
}

TEST(ReportPainter, EveryLineOfTextStaysInsideItsBox) {
    for (const ConfigurationModel& m :
         {skarvion::testing::FullyConfiguredModel(), StartupModel(), longTexts()}) {
        const ReportPages pages = LayOutReport({m, builtInTexts(), {}});
        const Painted painted = paint(pages);
        ASSERT_FALSE(painted.lines.empty());
        for (const auto& line : painted.lines) {
            const ReportText* owner = nullptr;
            // A line belongs to the last text on its page whose box holds the start of its
            // baseline; a line outside every box fails.
            for (const ReportText& text : pages[static_cast<std::size_t>(line.page)].texts)
                if (text.box.contains(line.origin)) owner = &text;
            ASSERT_NE(owner, nullptr) << line.text.toStdString();
            EXPECT_GE(line.origin.x(), owner->box.left()) << line.text.toStdString();
            // Half a unit of slack covers rounding in the measured width.
            EXPECT_LE(line.origin.x() + line.width, owner->box.right() + 0.5)
                << line.text.toStdString();
        }
    }
}

TEST(ReportPainter, TheCommentWrapsAndShrinksToItsBox) {
    ConfigurationModel m = StartupModel();
    std::string words;
    // 25 words of nine W each make 250 characters, far more than one line of the comment box can
    // hold.
    for (int i = 0; i < 25; ++i)
        words += "WWWWWWWWW ";
    m.PrintInfo.ReportComment = words;
    const ReportPages pages = LayOutReport({m, builtInTexts(), {}});
    const Painted painted = paint(pages);
    int commentLines = 0;
    for (const auto& line : painted.lines)
        if (line.text.startsWith("WWW")) {
            ++commentLines;
            // 972 is 600 + 372, the bottom edge taken for the comment box; no comment baseline may
            // fall below it.
            EXPECT_LE(line.origin.y(), 600 + 372) << "below the comment box";
        }
    EXPECT_GT(commentLines, 1);
}

TEST(ReportPainter, APageWithoutRoomIsNotPainted) {
    application();
    const ConfigurationModel m = StartupModel();
    const ReportPages pages = LayOutReport({m, builtInTexts(), {}});
    // A zero size, a zero height and a width of 3 each leave no room for the report, so
    // PaintReport must fail before drawing anything.
    for (const QSize size : {QSize(0, 0), QSize(794, 0), QSize(3, 1123)}) {
        RecordingDevice device;
        device.width = size.width();
        device.height = size.height();
        EXPECT_FALSE(PaintReport(device, pages, [] { return true; })) << size.width();
        EXPECT_TRUE(device.engine.lines.empty());
        EXPECT_TRUE(device.engine.frames.empty());
    }
}

TEST(ReportPainter, ThePdfHasTwoA4Pages) {
    application();
    const ConfigurationModel m = skarvion::testing::FullyConfiguredModel();
    const QByteArray pdf = ReportPdf(LayOutReport({m, builtInTexts(), {}}), "test");
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QString text = QString::fromLatin1(pdf);
    // Exactly two page objects, each a full A4 page.
    EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page\\b(?!s)")), 2);
    // A4 in points, as every page's media box.
    EXPECT_EQ(text.count(QRegularExpression("/MediaBox\\s*\\[0 0 595(\\.0*)? 842(\\.0*)?\\]")), 2);
}

TEST(ReportPainter, WritingReplacesAFileOnlyByACompleteReport) {
    application();
    QTemporaryDir dir;
    const ConfigurationModel m = StartupModel();
    const ReportPages pages = LayOutReport({m, builtInTexts(), {}});

    const QString path = dir.filePath("report.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // A file with known contents, for the first write to replace.
        old.write("old contents");
    }
    EXPECT_TRUE(WriteReportPdf(path, pages, "t").ok());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.peek(5).startsWith("%PDF-"));

    if (skarvion::testing::FileSizeLimit::Supported) {
        // A disk that fills up during the write leaves the last report whole.
        const QByteArray complete = written.readAll();
        written.close();
        skarvion::testing::FileSizeLimit limit(512);
        ASSERT_TRUE(limit.active());
        // With the limit in place this write cannot finish. It must report
        // FILE_ERR_WRITE_INCOMPLETE and leave the earlier complete report byte for byte.
        const Status saved = WriteReportPdf(path, pages, "t");
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.failure().why.key, "FILE_ERR_WRITE_INCOMPLETE")
            << saved.failure().detail.toStdString();
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), complete);
    }

    const QString missing = dir.filePath("no/such/folder/report.pdf");
    const Status saved = WriteReportPdf(missing, pages, "t");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.failure().subject, missing);
    // Afterwards only report.pdf is listed, so the failed write to a missing folder left no other
    // file in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}
