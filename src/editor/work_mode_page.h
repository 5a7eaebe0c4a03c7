#pragma once

// The work mode page: standalone or control-panel mode, and in control-panel
// mode the entry and exit delays, the arming source and the siren time; the
// account digits below apply in both modes.

#include "editor/editor_page.h"
#include "editor/work_mode_rules.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace skarvion {

class NumberEdit;
class FormattedList;
class UpDown;

class WorkModePage : public EditorPage {
    Q_OBJECT

  public:
    explicit WorkModePage(EditorContext& context);
    void fill() override;

    // Asks before the mode changes; a message box until told otherwise.
    void setYesNoAsker(YesNoAsker ask) { ask_ = std::move(ask); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    NumberEdit* numberField(const QString& name, int lowest, int highest, int digits);
    UpDown* upDown(const QString& name, NumberEdit* field);
    void onModeChosen(Byte mode, bool checked);
    void onArmingChosen(bool byInput1, bool checked);
    void onAccountEdited(int position, const QString& text);
    template <typename Change> void editNumber(int shown, Byte current, Change change);

    QLabel* heading_;
    QRadioButton* standaloneButton_;
    QRadioButton* panelButton_;
    QGroupBox* panelBox_;
    QLabel* entryLabel_;
    QLabel* exitLabel_;
    QLabel* entryUnit_;
    QLabel* exitUnit_;
    NumberEdit* entryField_;
    UpDown* entryUpDown_;
    NumberEdit* exitField_;
    UpDown* exitUpDown_;
    QGroupBox* armingBox_;
    QRadioButton* armByInput_;
    QRadioButton* armByKey_;
    QLabel* sirenLabel_;
    QLabel* minutesLabel_;
    QLabel* secondsLabel_;
    NumberEdit* minutesField_;
    UpDown* minutesUpDown_;
    NumberEdit* secondsField_;
    UpDown* secondsUpDown_;
    QLabel* accountLabel_;
    std::array<QLineEdit*, 4> account_{};
    FormattedList* notes_;
    YesNoAsker ask_;
};

} // namespace skarvion
