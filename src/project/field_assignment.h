#pragma once

// One field set from a text as a user types it: on the command line
// ("--set Inputs[1].ReactionTime=25") or in a cell of a table of sites.

#include "model/configuration_model.h"
#include "model/result.h"
#include "project/model_json.h"

#include <QString>

#include <vector>

namespace skarvion {

// Sets the field the JSON path names from `text`: a text field takes the text
// as it stands, any other field takes it as a JSON value ("25", "[1, 0, 2]",
// "{\"Number\": \"+7900\", \"Empty\": 0}"). The value is validated as JSON
// import validates it; on failure the model is left untouched and the failure
// names the path. A new account number is also written into the account part
// of the event codes, as the window's account field does.
Status SetFieldFromText(ConfigurationModel& model, const QString& path, const QString& text,
                        std::vector<JsonWarning>* warnings = nullptr);

} // namespace skarvion
