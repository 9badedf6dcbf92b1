// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/MessageSeam.h"

// The seam where nobody is there to answer (a replay from the command line): every question gets
// its negative answer, so nothing is done that would have needed a yes.
class UnattendedMessages : public MessageSeam {
public:
    Answer ask(const QString &, const QString &, Buttons buttons, Icon, std::optional<Answer>) override
    {
        return buttons == Buttons::YesNo ? Answer::No : buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
    }
};
