// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordList.h"

#include <QList>
#include <QString>

// The rows of the permanent list, in list order, that may be played back on the page at `url`:
// records of type "Form" whose Url equals it once both are lower-cased.
QList<int> playbackCandidateRows(const RecordList &permanent, const QString &url);
