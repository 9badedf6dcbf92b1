// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordList.h"

#include <QList>
#include <QString>

// The rows of the permanent list, in list order, that may be played back on the page at `url`:
// Form records whose Url is that address, as the engine writes it, letter case aside.
QList<int> playbackCandidateRows(const RecordList &permanent, const QString &url);
