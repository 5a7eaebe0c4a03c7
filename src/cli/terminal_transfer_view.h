#pragma once

// The transfer dialog on a terminal: the step text and a bar on standard
// error, the write question on stdin. The exchange's messages are kept, not
// printed: the command ends with one line that tells the outcome.

#include "link/link_interfaces.h"
#include "locale/language_texts.h"

#include <QString>

namespace skarvion::cli {

class TerminalTransferView : public ProgressSink, public StepTextSink, public MessageSink {
  public:
    TerminalTransferView(const LanguageTexts& texts, bool assumeYes);
    ~TerminalTransferView() override;

    void setStepProgress(int position) override;
    void setOverallProgress(int) override {}
    void setStepText(LinkText text) override;
    void showMessage(MessageKind kind, LinkText text) override;
    bool confirm(LinkText question) override;

    // The text in the chosen language (trimmed).
    QString resolve(LinkText text) const;
    // The closing message of the transfer ("Чтение - завершено"), empty until
    // it was shown.
    const QString& closingText() const { return closing_; }

  private:
    void drawBar();
    void endBarLine();

    const LanguageTexts& texts_;
    bool assumeYes_;
    bool interactive_; // standard error is a terminal: redraw one bar line
    QString step_;
    int position_ = 0;
    int drawnPercent_ = -1;
    bool barShown_ = false;
    QString closing_;
};

} // namespace skarvion::cli
