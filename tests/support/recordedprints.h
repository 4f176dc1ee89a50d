#pragma once
// For window tests: every printout that PrintTarget::open() makes goes to a recording kept here, for
// as long as this lives (the real printer and PDF surfaces come back afterwards).
#include "print/forms/printtarget.h"
#include "support/recordedprinter.h"

#include <memory>
#include <vector>

namespace tk::test {

class RecordedPrints {
public:
    explicit RecordedPrints(int linesPerPage = 200) {
        PrintTarget::setFactory([this, linesPerPage](PrintTarget::Kind, const QString&, const QString&) {
            recordings_.push_back(std::make_unique<RecordingSurface>(linesPerPage));
            last = recordings_.back().get();
            return std::make_unique<KeptSurface>(last);
        });
    }
    ~RecordedPrints() { PrintTarget::setFactory({}); }
    RecordedPrints(const RecordedPrints&) = delete;
    RecordedPrints& operator=(const RecordedPrints&) = delete;

    RecordingSurface* last = nullptr;  // the latest printout, nullptr before the first
    // Every printout so far, oldest first.
    const std::vector<std::unique_ptr<RecordingSurface>>& all() const { return recordings_; }

private:
    std::vector<std::unique_ptr<RecordingSurface>> recordings_;
};

}  // namespace tk::test
