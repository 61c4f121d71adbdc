// The questions before ranged statistics: which dates, and where to.
#pragma once

#include <memory>
#include <optional>

#include "pinsmith/panels/editor.h"
#include "pinsmith/rules/weeks.h"
#include "pinsmith/sides/sides.h"
#include "platform/output.h"

namespace pins::pinsmith {

struct ReportRequest {
  DateRange range;
  Destination destination;
  std::unique_ptr<Output> output;  // None when no report is wanted, or it could not be opened.
};

// Nothing when the user gives up.
std::optional<ReportRequest> AskReportRange(const Editor& editor, const ReportMenu& menu);

// Ends the report, and tells the user if not all of it arrived.
void CloseReport(const ReportRequest& request);

}  // namespace pins::pinsmith
