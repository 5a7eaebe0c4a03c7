#pragma once

// A page whose edits may ask the user for a phone number. Its changes go
// through EditModel like every edit; since the user may give no number, an
// edit may leave the model as it was, and the project then stays unmodified.

#include "editor/editor_page.h"
#include "editor/phone_book_rules.h"

namespace skarvion {

class AskingPage : public EditorPage {
    Q_OBJECT

  public:
    // Uses the phone dialog until told otherwise.
    explicit AskingPage(EditorContext& context);

    void setPhoneAsker(PhoneAsker ask) { ask_ = std::move(ask); }

  protected:
    const PhoneAsker& phoneAsker() const { return ask_; }

  private:
    PhoneAsker ask_;
};

} // namespace skarvion
