// SPDX-License-Identifier: GPL-3.0-or-later
// Where the calculation's modal messages go. The e-p curve reader needs only
// this, not the whole front end.
#pragma once

#include "calc/messages.h"
#include "calc/out_of_range.h"

#include <string_view>

namespace settlement {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal message box titled "错误" with an OK button; returns when closed.
    virtual void showMessage(std::string_view text) = 0;
    // The out-of-range message of the e-p curve reader, with the place it
    // arose; a sink that has no use for the place shows the message as it
    // has always read.
    virtual void showOutOfRange(const OutOfRangeRead& /*where*/) {
        showMessage(kOutOfRangeMessage);
    }
};

} // namespace settlement
