// Where a document shows the progress of long engine work: the status texts and the progress
// bar that file loads, saves and regenerations drive. The window that shows the document
// provides it; a document without one shows nothing.
#pragma once

#include <QString>

class cProgress {
public:
    virtual ~cProgress() = default;
    virtual void SetStatus(int panel, const QString& text) = 0;
    virtual void ShowBar(bool shown) = 0;
    virtual void SetBarMaximum(int maximum) = 0;
    virtual void SetBarPosition(int position) = 0;
};

/// The status panels of file loads and saves, and of regenerations.
inline constexpr int kFileStatusPanel = 1;
inline constexpr int kRegenStatusPanel = 2;
