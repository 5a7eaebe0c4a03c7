// Which widget stands behind each page of the page area.

#include "editor/channel_pages.h"
#include "editor/clip_pages.h"
#include "editor/editor_page.h"
#include "editor/external_panel_page.h"
#include "editor/gsm_pages.h"
#include "editor/input_page.h"
#include "editor/output_pages.h"
#include "editor/phone_book_page.h"
#include "editor/pin_page.h"
#include "editor/print_info_pages.h"
#include "editor/report_page.h"
#include "editor/request_page.h"
#include "editor/signal_page.h"
#include "editor/sms_centre_page.h"
#include "editor/summary_page.h"
#include "editor/test_pages.h"
#include "editor/time_page.h"
#include "editor/voltage_pages.h"
#include "editor/work_mode_page.h"
#include "editor/zone_page.h"
#include "summary/summary_generators.h"

#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace skarvion {

namespace {

// Stands where a page was asked for that is not registered: a programming
// fault, shown rather than hidden behind an empty page.
class MissingPage : public EditorPage {
  public:
    // Takes the place of an unregistered page: a red message naming the page number.
    MissingPage(EditorContext& context, PageId id) : EditorPage(context) {
        setObjectName(QStringLiteral("MissingPage"));
        auto* text = new QLabel(
            QStringLiteral("No page is registered for page %1.").arg(static_cast<int>(id)), this);
        text->setObjectName(QStringLiteral("MissingPageText"));
        text->setStyleSheet(QStringLiteral("color: red"));
        (new QVBoxLayout(this))->addWidget(text);
    }
    // Nothing to load.
    void fill() override {}
};

using Lines = std::optional<MarkupLines>;
using PageMaker = std::unique_ptr<EditorPage> (*)(EditorContext&);

Lines overviewLines(EditorContext& c) {
    return ProjectOverview(c.model, c.texts);
}

Lines outputLines(EditorContext& c) {
    return OutputSummary(c.model, c.texts, c.current.output);
}

Lines testBlockLines(EditorContext& c) {
    // The voltage test node gets the voltage summary; every other node on this page gets the test
    // reports summary.
    if (c.current.kind == KindVoltageTest) return VoltageTestSummary(c.model, c.texts);
    return TestReportsSummary(c.model, c.texts);
}

Lines printInfoLines(EditorContext& c) {
    return PrintInfoSummary(c.model, c.texts);
}

// Each line producer becomes its own function of the PageMaker shape, so a summary page fits in
// the constexpr table.
template <Lines (*lines)(EditorContext&)> std::unique_ptr<EditorPage> summary(EditorContext& c) {
    return std::make_unique<SummaryPage>(c, lines);
}

template <typename Page> std::unique_ptr<EditorPage> editor(EditorContext& c) {
    return std::make_unique<Page>(c);
}

// A page class that serves several pages, told apart by their description.
template <typename Page, const auto& entry>
std::unique_ptr<EditorPage> described(EditorContext& c) {
    // entry is a template argument by reference, so each description gets its own maker function.
    return std::make_unique<Page>(c, entry);
}

// One row per page: its object name (the name tests and the design know it
// by) and what makes it.
struct PageSpec {
    // Must equal the row's index in pages; findPage indexes by id directly.
    PageId id;
    const char* name;
    // Null only for the None row, which findPage treats as not registered.
    PageMaker make;
};

using P = PageId;

// clang-format off
constexpr PageSpec pages[] = {
    {P::None, "", nullptr},
    {P::ProjectOverview, "Info", summary<overviewLines>},
    {P::WorkMode, "CPanel_Mode", editor<WorkModePage>},
    {P::Input, "Input", editor<InputPage>},
    {P::InputSignal, "Signal", editor<SignalPage>},
    {P::InputTimes, "Time", editor<InputTimePage>},
    {P::InputReport, "InReport", editor<InputReportPage>},
    {P::ContactId, "DopParam234", editor<ZonePage>},
    {P::AlarmChannel, "ALARM_Set", editor<AlarmChannelPage>},
    {P::SmsChannel, "SMS_Text", editor<SmsChannelPage>},
    {P::ClipChannel, "CLIP_Set", described<ClipPage, InputClipSpec>},
    {P::DataChannel, "DATA_Set", editor<DataChannelPage>},
    {P::OutputOverview, "Output", summary<outputLines>},
    {P::OutputStart, "OutStart", editor<OutputStartPage>},
    {P::OutputMode, "OutputType", editor<OutputModePage>},
    {P::OutputTimes, "OUT_TIME", editor<OutputTimePage>},
    {P::OutputControlSms, "OutSMSControl", described<OutputSmsPage, OutSmsControlSpec>},
    {P::OutputAnswerSms, "OutSMSAnswer", described<OutputSmsPage, OutSmsAnswerSpec>},
    {P::TestOverview, "TestBlockInfo", summary<testBlockLines>},
    {P::TestInformation, "TestInformation", editor<TestInformationPage>},
    {P::PeriodicTime, "TestTime", editor<TestTimePage>},
    {P::PeriodicReports, "PerReports", editor<PeriodicReportsPage>},
    {P::PeriodicSms, "PerSMSText", editor<PeriodicSmsPage>},
    {P::PeriodicClip, "PerCLIPSet", described<ClipPage, PeriodicClipSpec>},
    {P::PeriodicData, "PerDATASet", editor<PeriodicDataPage>},
    {P::GsmLevel, "GSMSignal", editor<GsmSignalPage>},
    {P::GsmTime, "GSMNet_Time", editor<GsmTimePage>},
    {P::GsmReports, "GSM_Reports", editor<GsmReportsPage>},
    {P::GsmSms, "GSMSMS_Text", editor<GsmSmsPage>},
    {P::GsmClip, "GSM_CLIP", described<ClipPage, GsmClipSpec>},
    {P::VoltageSettings, "VoltageAC_DC_Set", editor<VoltageSettingsPage>},
    {P::VoltageReports, "VoltageRep", editor<VoltageReportsPage>},
    {P::VoltageData, "VoltDATA", editor<VoltageDataPage>},
    {P::VoltageSms, "VoltSMS", editor<VoltageSmsPage>},
    {P::PrintInfoOverview, "PrintInfo_Rep", summary<printInfoLines>},
    {P::SerialNumber, "PrintInfoSNum", described<PrintFieldPage, SerialNumberSpec>},
    {P::SimRegNumber, "PrintInfoRegNum", described<PrintFieldPage, SimRegNumberSpec>},
    {P::SimPhone, "PrintInfoSIMPh", described<PrintFieldPage, SimPhoneNumberSpec>},
    {P::Firmware, "PrintFWareVersion", described<PrintFieldPage, FirmwareVersionSpec>},
    {P::Comment, "PrintInfoComment", editor<CommentPage>},
    {P::PhoneBook, "Phone", editor<PhoneBookPage>},
    {P::Pin, "Pin", editor<PinPage>},
    {P::SmsCentre, "SMSCentre", editor<SmsCentrePage>},
    {P::ExternalPanel, "CROW Adapter", editor<ExternalPanelPage>},
    {P::Request, "zapros", editor<RequestPage>},
};
// clang-format on

constexpr bool onePerPage() {
    // Checked at compile time: row i must carry id i, and the table must have PageCount rows.
    for (std::size_t i = 0; i < std::size(pages); ++i)
        if (static_cast<std::size_t>(pages[i].id) != i) return false;
    return std::size(pages) == static_cast<std::size_t>(PageCount);
}
static_assert(onePerPage(), "one row per page, in the order of PageId");

// Ids past the table and the None row give nullptr. For example, PageId::GsmTime gives the row
// "GSMNet_Time" with editor<GsmTimePage>.
const PageSpec* findPage(PageId id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= std::size(pages) || !pages[index].make) return nullptr;
    return &pages[index];
}

} // namespace

// Returns an empty string for an id with no page.
const char* PageName(PageId id) {
    const PageSpec* entry = findPage(id);
    return entry ? entry->name : "";
}

std::unique_ptr<EditorPage> CreatePage(PageId id, EditorContext& context) {
    const PageSpec* entry = findPage(id);
    // Stops debug builds; where Q_ASSERT_X is compiled out, the fault is logged and the
    // MissingPage stands in.
    Q_ASSERT_X(entry, "CreatePage", "no page registered for this page id");
    if (!entry) {
        qCritical("No page is registered for page %d", static_cast<int>(id));
        return std::make_unique<MissingPage>(context, id);
    }
    std::unique_ptr<EditorPage> page = entry->make(context);
    // The table name overrides any object name the page's constructor set.
    page->setObjectName(QString::fromLatin1(entry->name));
    return page;
}

} // namespace skarvion
